at 0 -3 swish 0.16 1500 8000
at 0.11 0 crackle 0.14 900 2200
at 0.2 -4 wood 480 0.08
