at 0 0 bell 880 1.8
at 0 -10 click 2000
echoing 30
level -1
