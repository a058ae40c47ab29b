at 0 -2 swish 2.2 200 3000
at 0.3,0.66 -7 tone 0.27 sawtooth 1500-950 + tremolo 45 40
at 1.05 -10 tone 0.42 sawtooth 1400-820 + tremolo 45 40
echoing 45
level -4
