at 0 0 click 1600
at 0.04 -8 tone 0.9 sawtooth 70-240
at 0.6 -11 tone 0.5 sine 960
level -3
