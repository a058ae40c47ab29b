at 0 -6 crackle 0.14 500 1900
at 0.13 0 click 2800
at 0.13 -2 wood 760 0.12
at 0.36,0.47 -8 wood 620 0.1
