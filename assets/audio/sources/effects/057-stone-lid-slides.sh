at 0 0 clatter 0.9 500 380
at 0.82 0 thud 105 0.3
echoing 55
