at 0 -2 metal 320 0.25
every 0.18 0.07 14 -7 click 1500
at 0.15 -5 slide 1 420
at 1.15 0 metal 150 0.5 + lowpass 1600
at 1.15 -2 thud 90 0.25
echoing 35
level -1
