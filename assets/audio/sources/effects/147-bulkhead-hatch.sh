at 0 -6 creak 0.3 90 150 720
at 0.3 0 metal 160 0.7
at 0.35 -12 puff 0.5 1500 7000
echoing 50
level -1
