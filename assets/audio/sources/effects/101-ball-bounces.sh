at 0 0 thud 190 0.16
at 0.36 -3 thud 195 0.14
at 0.62 -6 thud 200 0.12
at 0.8,0.92 -11 thud 205 0.1
at 0,0.36 -15 glass 640 0.2
