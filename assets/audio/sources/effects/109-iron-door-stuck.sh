at 0 0 metal 145 0.3 + lowpass 1400
at 0.17 -3 metal 138 0.35 + lowpass 1100
echoing 40
level -1
