at 0 0 tone 0.15 square 165 + lowpass 900
at 0.19 0 tone 0.3 square 117 + lowpass 800
level -2
