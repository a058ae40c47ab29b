at 0 -12 creak 0.22 300 480 1300
at 0.24 0 drip 340 0.09
at 0.24 -6 puff 0.08 600 4000
at 0.3 -19 crackle 0.7 220 5500
