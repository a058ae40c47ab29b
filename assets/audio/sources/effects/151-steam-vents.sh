at 0 -3 metal 600 0.12
at 0.04 0 puff 1.7 1800 9000
level -3
