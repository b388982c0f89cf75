Zestawienie przelewów z historii programu Kwitarka
TEX,0,0,6800,160,ARI,BOL,14,BLK,"Zestawienie przelewów"
TEX,0,170,500,260,ARI,NOR,10,BLK,"wystawionych od"
TEX,500,170,1000,260,ARI,BOL,10,BLK,DOD
TEX,1000,170,1200,260,ARI,NOR,10,BLK,"do"
TEX,1200,170,1700,260,ARI,BOL,10,BLK,DDO
LIN,0,270,6800,270,SOL,4,BLK
PZC,0,320,ARI,7,100,0,LPO,220,R,Lp.,N,DAT,430,L,Data,N,DN1,1250,L,Zleceniodawca,N,WN1,1250,L,Odbiorca,N,WKX,1120,L,Rachunek odbiorcy,N,TYT,1550,L,Tytu³em,N,TYP,330,L,Rodzaj,N,KWO,650,R,Kwota,S
TXP,0,100000,6800,100100,ARI,ITA,8,BLK,"Wydrukowano programem Kwitarka"
