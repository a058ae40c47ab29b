at 0,0.36 0 puff 0.3 3000 10000
at 0,0.36 -8 click 1300
level -4
