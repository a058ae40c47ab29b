at 0 0 notes 0.9 79 0.13 "g z _e2"
at 0,0.26 -18 puff 0.12 600 3000
echoing 30
level -3
