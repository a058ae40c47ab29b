at 0 -2 click 2100
at 0.08 -5 tone 0.07 triangle 660
at 0.17 -5 tone 0.07 triangle 990
at 0.26 -5 tone 0.22 triangle 880
level -4
