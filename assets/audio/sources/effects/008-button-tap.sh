at 0 0 wood 620 0.07 + lowpass 2600
at 0 -6 drip 480 0.06
level -7
