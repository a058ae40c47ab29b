at 0,0.17 0 tone 0.11 square 233 + lowpass 1300
at 0.34 0 tone 0.42 sawtooth 196-92 + lowpass 1100
level -3
