at 0 -2 click 1500
at 0 -4 wood 230 0.12
at 0.06 -2 creak 0.55 55 135 640
echoing 25
level -3
