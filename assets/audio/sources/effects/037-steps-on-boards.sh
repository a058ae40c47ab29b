at 0,0.72 0 wood 115 0.2
at 0.36 -2 wood 132 0.2
at 0.42 -14 creak 0.25 50 35 430
echoing 30
level -2
