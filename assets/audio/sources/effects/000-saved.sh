at 0 -8 click 1800
at 0.02 0 ring 1.1 11 0.13 'G [ce]'
level -2
