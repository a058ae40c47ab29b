at 0 0 notes 2 58 0.3 "[G,,D,]5"
echoing 75
level -2
