at 0.3 -13 crackle 19 70 3200
at 0.5 0 ring 19 46 1.5 "D, A, D E G A d e g a b d'"
at 14,15.5,17 -3 clatter 0.7 450 340
at 18.5 -3 ring 1.6 8 0.1 "d' a' d''"
echoing 55
level -3
