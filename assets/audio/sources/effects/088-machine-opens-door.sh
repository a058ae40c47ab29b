at 0 -4 motor 5.2 96 8
at 0.5,1,2,3,4 -2 metal 300 0.25
at 2 -7 slide 3.1 420
at 1,2.1,3.2,4.3 -1 bell 262 2.2
at 5 0 thud 95 0.4
level -2
