at 0,0.2,0.4 -14 tone 0.1 sine 880
at 0.6 -12 tone 0.35 sine 1760
at 0.6 0 puff 2.4 50 3500
at 0.6 0 thud 70 0.8
