at 0 0 ring 4.8 46 0.3 "G, B, D G A B d e g a b d'"
at 0 -14 crackle 4.5 90 3200
echoing 45
level -2
