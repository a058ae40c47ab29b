at 0 -3 click 1900
at 0.03 -8 slide 0.3 1100
at 0.3 0 metal 330 0.2 + lowpass 2500
level -1
