at 0 0 swish 2.8 250 3800 + phaser 0.7 0.7 3 0.6 0.7
at 0.1 -8 bubbles 2.6 60 560
level -2
