at 0 -4 creak 0.55 18 60 380
at 0.52 0 crackle 0.14 500 1500
at 0.54 0 wood 180 0.25
