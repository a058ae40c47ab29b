at 0 0 ring 1.8 14 0.3 "G"
at 0 -16 click 1400
echoing 40
level -2
