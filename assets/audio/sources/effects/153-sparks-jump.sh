at 0 0 crackle 0.7 110 4300
at 0.03,0.36 -9 tone 0.2 sawtooth 100 + highpass 500
level -3
