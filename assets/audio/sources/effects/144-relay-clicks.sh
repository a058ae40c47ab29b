at 0 0 click 1350
at 0.02 -15 tone 0.16 sawtooth 100
at 0.19 -2 click 1000
level -3
