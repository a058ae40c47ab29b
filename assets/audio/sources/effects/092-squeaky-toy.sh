at 0 0 tone 0.17 sawtooth 900-1500
at 0.22 -3 tone 0.22 sawtooth 1400-850
at 0,0.22 -15 swish 0.17 2000 6000
level -4
