at 0 -3 metal 300 0.08 + lowpass 1500
at 0.02 0 notes 0.6 33 0.15 "_B, E,"
level -2
