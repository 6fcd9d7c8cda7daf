<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translatorcomment>Masaüstü ses ayarlarında bu sesin adı: abaküste bir boncuğun kaydırılma sesi</translatorcomment>
        <translation>Boncuk sesi</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translatorcomment>Her çubuğun altındaki rakam etiketinin adı, ekran okuyucu okur; %1 sağdan sayılınca çubuğun numarası. Çubuk bir basamak (birler, onlar) değildir: her çubuk kendi başına 0&apos;dan 15&apos;e kadar gösterir ve tüm çubuklardaki sayılar toplanır</translatorcomment>
        <translation>Çubuk %1</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translatorcomment>Rakam etiketinin açıklaması, ekran okuyucu okur</translatorcomment>
        <translation>Sağdan %1. çubuğun değeri</translation>
    </message>
    <message>
        <source>Counting frame</source>
        <translatorcomment>Abaküsün çizildiği alanın adı, ekran okuyucu okur</translatorcomment>
        <translation>Abaküs</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;Hide Answers</source>
        <translatorcomment>Yandaki düğme: çubukların altındaki rakamları gizler, öğrenci sayıyı yalnızca boncuklardan okumayı çalışır. Düğmeye iki kısa satır sığar</translatorcomment>
        <translation>Rakamları
&amp;gizle</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translatorcomment>Yandaki düğme: çubukların altındaki rakamları yeniden gösterir</translatorcomment>
        <translation>&amp;Rakamları
göster</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translatorcomment>Yandaki düğme: çubukları ve toplamı onaltılık sistemde gösterir</translatorcomment>
        <translation>&amp;Onaltılık
sistem</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translatorcomment>Onaltılık sistemde görünen yandaki düğme: onluk sisteme döner</translatorcomment>
        <translation>O&amp;nluk
sistem</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translatorcomment>Küçük düğme: bütün boncukları yerinde yeni bir abaküs. Tek kısa kelime sığar</translatorcomment>
        <translation>&amp;Sıfırla</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>Küçük düğme: vedalaşıp programı kapatır. Tek kısa kelime sığar</translatorcomment>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translatorcomment>Sayı kutusunun üstündeki küçük yazı: şimdi onluk sistem Kept: the painted mode label has room for one short word; the button beside it says “Onluk sistem”.</translatorcomment>
        <translation>Onluk</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translatorcomment>Sayı kutusunun üstündeki küçük yazı: şimdi onaltılık sistem Kept: the painted mode label has room for one short word; the button beside it says “Onaltılık sistem”.</translatorcomment>
        <translation>Onaltılık</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translatorcomment>Menü çubuğundaki tek menü. Erişim tuşu kelimenin içindeki bir harftir; Türkçe Q klavyede Alt ile basılır. Tuşlar yalnızca ç, ğ, ı, ö, ş, ü dışındaki harflerden seçilir</translatorcomment>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>New</source>
        <translatorcomment>«Dosya» menüsünün öğesi: yeni, boş bir abaküs açar (F1)</translatorcomment>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translatorcomment>«Dosya» menüsünün öğesi: vedalaşıp programı kapatır (F2)</translatorcomment>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translatorcomment>Her çubuğun üstündeki küçük düğmenin adı, ekran okuyucu okur; her üst boncuk 5 değerindedir. «%1 numaralı çubuk»: «%1. çubuk» çocuğa soldan saymayı düşündürür, oysa çubuklar sağdan numaralanır</translatorcomment>
        <translation>%1 numaralı çubuğun üst boncukları</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translatorcomment>Her çubuğun altındaki küçük düğmenin adı, ekran okuyucu okur; her alt boncuk 1 değerindedir</translatorcomment>
        <translation>%1 numaralı çubuğun alt boncukları</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>Sağ alttaki sayı kutusunun adı, ekran okuyucu okur; içinde tüm çubukların toplamı vardır</translatorcomment>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translatorcomment>Sayı kutusunun açıklaması; «Onaltılık» o düğmedeki yazıyla aynıdır</translatorcomment>
        <translation>Tüm çubuklardaki sayıların toplamı. Buraya bir sayı yazabilirsin; onu onaltılık sistemde görmek için “Onaltılık sistem” düğmesine bas.</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>Lesson &amp;1: a lower bead is 1</source>
        <extracomment>Lessons menu item: a lower bead is worth 1, counting up to 5 on one rod</extracomment>
        <translation>Ders &amp;1: alttaki boncuk 1&apos;dir</translation>
    </message>
    <message>
        <source>Well done! Now you know: each lower bead is 1, and one rod counts up to 5 with them.</source>
        <extracomment>Lessons: said at the end of lesson 1</extracomment>
        <translation>Aferin! Artık biliyorsun: alttaki her boncuk 1&apos;dir ve bir çubuk bu boncuklarla 5&apos;e kadar sayar.</translation>
    </message>
    <message>
        <source>Each bead below the beam is worth 1. Click the button under rod 1 once: one bead goes up to the beam.</source>
        <extracomment>Lessons, lesson 1, step 1</extracomment>
        <translation>Kirişin altındaki her boncuk 1 değerindedir. 1. çubuğun altındaki düğmeye bir kez tıkla: bir boncuk kirişe çıkar.</translation>
    </message>
    <message>
        <source>Right! One bead at the beam makes 1.</source>
        <extracomment>Lessons, lesson 1, step 1 done</extracomment>
        <translation>Doğru! Kirişteki bir boncuk 1 eder.</translation>
    </message>
    <message>
        <source>Now make rod 1 show 3. Click until three beads are up at the beam.</source>
        <extracomment>Lessons, lesson 1, step 2</extracomment>
        <translation>Şimdi 1. çubuk 3 göstersin. Üç boncuk kirişe çıkana kadar tıkla.</translation>
    </message>
    <message>
        <source>Right! Three lower beads make 3.</source>
        <extracomment>Lessons, lesson 1, step 2 done</extracomment>
        <translation>Doğru! Alttaki üç boncuk 3 eder.</translation>
    </message>
    <message>
        <source>Now make rod 1 show 5: push up all five lower beads.</source>
        <extracomment>Lessons, lesson 1, step 3</extracomment>
        <translation>Şimdi 1. çubuk 5 göstersin: alttaki beş boncuğun hepsini yukarı çıkar.</translation>
    </message>
    <message>
        <source>Right! Five lower beads make 5. That is all the lower beads of a rod.</source>
        <extracomment>Lessons, lesson 1, step 3 done</extracomment>
        <translation>Doğru! Alttaki beş boncuk 5 eder. Bunlar bir çubuğun alttaki boncuklarının hepsi.</translation>
    </message>
    <message>
        <source>Lesson &amp;2: the beads come back</source>
        <extracomment>Lessons menu item: after 5, the lower beads come back down one by one</extracomment>
        <translation>Ders &amp;2: boncuklar geri gelir</translation>
    </message>
    <message>
        <source>Well done! Now you know: after 5, each click takes one lower bead back down, until the rod shows 0.</source>
        <extracomment>Lessons: said at the end of lesson 2</extracomment>
        <translation>Aferin! Artık biliyorsun: 5&apos;ten sonra her tıklama alttaki bir boncuğu geri indirir; çubuk 0 gösterene kadar böyle devam eder.</translation>
    </message>
    <message>
        <source>All five lower beads of rod 1 are up. Click the button under rod 1 once more, and watch.</source>
        <extracomment>Lessons, lesson 2, step 1</extracomment>
        <translation>1. çubuğun alttaki beş boncuğu da yukarıda. 1. çubuğun altındaki düğmeye bir kez daha tıkla ve izle.</translation>
    </message>
    <message>
        <source>Right! One bead came back down. Rod 1 shows 4.</source>
        <extracomment>Lessons, lesson 2, step 1 done</extracomment>
        <translation>Doğru! Bir boncuk geri indi. 1. çubuk 4 gösteriyor.</translation>
    </message>
    <message>
        <source>Keep clicking under rod 1 until it shows 2.</source>
        <extracomment>Lessons, lesson 2, step 2</extracomment>
        <translation>1. çubuk 2 gösterene kadar altına tıklamaya devam et.</translation>
    </message>
    <message>
        <source>Right! Each click took one bead down. Rod 1 shows 2.</source>
        <extracomment>Lessons, lesson 2, step 2 done</extracomment>
        <translation>Doğru! Her tıklama bir boncuğu indirdi. 1. çubuk 2 gösteriyor.</translation>
    </message>
    <message>
        <source>Now click until no lower bead is up and rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 2, step 3</extracomment>
        <translation>Şimdi alt boncukların hepsi aşağı inene ve 1. çubuk 0 gösterene kadar tıkla.</translation>
    </message>
    <message>
        <source>Right! All the beads are back down. Rod 1 shows 0 again.</source>
        <extracomment>Lessons, lesson 2, step 3 done</extracomment>
        <translation>Doğru! Bütün boncuklar geri indi. 1. çubuk yine 0 gösteriyor.</translation>
    </message>
    <message>
        <source>Lesson &amp;3: an upper bead is 5</source>
        <extracomment>Lessons menu item: an upper bead is worth 5, two make 10</extracomment>
        <translation>Ders &amp;3: üstteki boncuk 5&apos;tir</translation>
    </message>
    <message>
        <source>Well done! Now you know: each upper bead is 5, two make 10, and they go back up one at a time.</source>
        <extracomment>Lessons: said at the end of lesson 3</extracomment>
        <translation>Aferin! Artık biliyorsun: üstteki her boncuk 5&apos;tir, ikisi 10 eder ve tek tek geri çıkarlar.</translation>
    </message>
    <message>
        <source>Each bead above the beam is worth 5. Click the button above rod 1 once: one bead comes down to the beam.</source>
        <extracomment>Lessons, lesson 3, step 1</extracomment>
        <translation>Kirişin üstündeki her boncuk 5 değerindedir. 1. çubuğun üstündeki düğmeye bir kez tıkla: bir boncuk kirişe iner.</translation>
    </message>
    <message>
        <source>Right! One upper bead makes 5.</source>
        <extracomment>Lessons, lesson 3, step 1 done</extracomment>
        <translation>Doğru! Üstteki bir boncuk 5 eder.</translation>
    </message>
    <message>
        <source>Click the button above rod 1 once more. How much do two upper beads make?</source>
        <extracomment>Lessons, lesson 3, step 2</extracomment>
        <translation>1. çubuğun üstündeki düğmeye bir kez daha tıkla. Üstteki iki boncuk kaç eder?</translation>
    </message>
    <message>
        <source>Right! Two upper beads make 10.</source>
        <extracomment>Lessons, lesson 3, step 2 done</extracomment>
        <translation>Doğru! Üstteki iki boncuk 10 eder.</translation>
    </message>
    <message>
        <source>Now keep clicking above rod 1: the upper beads go back up, one at a time, until rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 3, step 3</extracomment>
        <translation>Şimdi 1. çubuğun üstündeki düğmeye tıklamaya devam et: üst boncuklar tek tek geri çıkar; 1. çubuk 0 gösterene kadar tıkla.</translation>
    </message>
    <message>
        <source>Right! Both upper beads are back up. Rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 3, step 3 done</extracomment>
        <translation>Doğru! Üstteki iki boncuk da geri çıktı. 1. çubuk 0 gösteriyor.</translation>
    </message>
    <message>
        <source>Lesson &amp;4: fives and ones together</source>
        <extracomment>Lessons menu item: upper and lower beads together make 7, 12 and 15</extracomment>
        <translation>Ders &amp;4: beşler ve birler birlikte</translation>
    </message>
    <message>
        <source>Well done! Now you know: a rod adds up its upper beads and its lower beads, from 0 to 15.</source>
        <extracomment>Lessons: said at the end of lesson 4</extracomment>
        <translation>Aferin! Artık biliyorsun: bir çubuk üstteki ve alttaki boncuklarını toplar, 0&apos;dan 15&apos;e kadar.</translation>
    </message>
    <message>
        <source>Make 7 on rod 1: one upper bead is 5, and two lower beads are 2 more.</source>
        <extracomment>Lessons, lesson 4, step 1</extracomment>
        <translation>1. çubukta 7 yap: üstteki bir boncuk 5&apos;tir, alttaki iki boncuk da 2 daha.</translation>
    </message>
    <message>
        <source>Right! 5 and 2 make 7.</source>
        <extracomment>Lessons, lesson 4, step 1 done</extracomment>
        <translation>Doğru! 5 ve 2, 7 eder.</translation>
    </message>
    <message>
        <source>Now make 12 on rod 2: two upper beads are 10. How many lower beads make 2 more?</source>
        <extracomment>Lessons, lesson 4, step 2</extracomment>
        <translation>Şimdi 2. çubukta 12 yap: üstteki iki boncuk 10&apos;dur. Alttaki kaç boncuk 2 daha eder?</translation>
    </message>
    <message>
        <source>Right! 10 and 2 make 12.</source>
        <extracomment>Lessons, lesson 4, step 2 done</extracomment>
        <translation>Doğru! 10 ve 2, 12 eder.</translation>
    </message>
    <message>
        <source>Now make 15 on rod 1: both upper beads and all five lower beads.</source>
        <extracomment>Lessons, lesson 4, step 3</extracomment>
        <translation>Şimdi 1. çubukta 15 yap: üstteki iki boncuk ve alttaki beş boncuk.</translation>
    </message>
    <message>
        <source>Right! 10 and 5 make 15. That is the most one rod can show.</source>
        <extracomment>Lessons, lesson 4, step 3 done</extracomment>
        <translation>Doğru! 10 ve 5, 15 eder. Bir çubuğun gösterebileceği en büyük sayı bu.</translation>
    </message>
    <message>
        <source>Lesson &amp;5: reading the beads</source>
        <extracomment>Lessons menu item: reading a rod&apos;s beads while its number is hidden</extracomment>
        <translation>Ders &amp;5: boncukları okumak</translation>
    </message>
    <message>
        <source>Well done! Now you can read a rod without its number: first the fives, then the ones.</source>
        <extracomment>Lessons: said at the end of lesson 5</extracomment>
        <translation>Aferin! Artık bir çubuğu sayısı olmadan okuyabilirsin: önce beşler, sonra birler.</translation>
    </message>
    <message>
        <source>The numbers are hidden. Look at rod 1: only the beads at the beam count, an upper one 5 and a lower one 1. Type what rod 1 shows, then press Check.</source>
        <extracomment>Lessons, lesson 5, step 1</extracomment>
        <translation>Rakamlar gizli. 1. çubuğa bak: kirişe değen her üst boncuk 5, kirişe değen her alt boncuk 1&apos;dir. 1. çubuğun gösterdiğini yaz, sonra Kontrol et&apos;e bas.</translation>
    </message>
    <message>
        <source>Right! 5 and 3 make 8.</source>
        <extracomment>Lessons, lesson 5, step 1 done</extracomment>
        <translation>Doğru! 5 ve 3, 8 eder.</translation>
    </message>
    <message>
        <source>Not yet. Count again: 5 for the upper bead, then 1 for each lower bead at the beam.</source>
        <extracomment>Lessons, lesson 5, step 1: a wrong answer</extracomment>
        <translation>Henüz değil. Yeniden say: üstteki boncuk için 5, sonra kirişe değen her alt boncuk için 1.</translation>
    </message>
    <message>
        <source>Count rod 1 again: first the fives, then the ones. Type what it shows, then press Check.</source>
        <extracomment>Lessons, lesson 5, step 2</extracomment>
        <translation>1. çubuğu yeniden say: önce beşler, sonra birler. Gösterdiğini yaz, sonra Kontrol et&apos;e bas.</translation>
    </message>
    <message>
        <source>Right! 10 and 1 make 11.</source>
        <extracomment>Lessons, lesson 5, step 2 done</extracomment>
        <translation>Doğru! 10 ve 1, 11 eder.</translation>
    </message>
    <message>
        <source>Not yet. Two upper beads make 10. Then add the lower bead.</source>
        <extracomment>Lessons, lesson 5, step 2: a wrong answer</extracomment>
        <translation>Henüz değil. Üstteki iki boncuk 10 eder. Sonra alttaki boncuğu ekle.</translation>
    </message>
    <message>
        <source>Now look at rod 3, with the mark under it. What does it show?</source>
        <extracomment>Lessons, lesson 5, step 3</extracomment>
        <translation>Şimdi altında işaret olan 3. çubuğa bak. Kaç gösteriyor?</translation>
    </message>
    <message>
        <source>Right! 10 and 4 make 14.</source>
        <extracomment>Lessons, lesson 5, step 3 done</extracomment>
        <translation>Doğru! 10 ve 4, 14 eder.</translation>
    </message>
    <message>
        <source>Not yet. Count the upper beads of rod 3 first, 5 each, then 1 for each lower bead at the beam.</source>
        <extracomment>Lessons, lesson 5, step 3: a wrong answer</extracomment>
        <translation>Henüz değil. Önce 3. çubuğun üst boncuklarını say, her biri 5&apos;tir; sonra kirişe değen her alt boncuk için 1 ekle.</translation>
    </message>
    <message>
        <source>Press View Answers: do the numbers say what you counted?</source>
        <extracomment>Lessons, lesson 5, step 4</extracomment>
        <translation>Rakamları göster&apos;e bas: rakamlar senin saydığını mı söylüyor?</translation>
    </message>
    <message>
        <source>Right! The numbers are back: rod 3 shows 14, as you counted.</source>
        <extracomment>Lessons, lesson 5, step 4 done</extracomment>
        <translation>Doğru! Rakamlar geri geldi: 3. çubuk, senin saydığın gibi 14 gösteriyor.</translation>
    </message>
    <message>
        <source>Lesson &amp;6: after 9 come A to F</source>
        <extracomment>Lessons menu item: 10 to 15 written as one hexadecimal digit, A to F</extracomment>
        <translation>Ders &amp;6: 9&apos;dan sonra A&apos;dan F&apos;ye</translation>
    </message>
    <message>
        <source>Well done! Now you know: in hexadecimal, 10 to 15 are the digits A, B, C, D, E and F.</source>
        <extracomment>Lessons: said at the end of lesson 6</extracomment>
        <translation>Aferin! Artık biliyorsun: onaltılık sistemde 10&apos;dan 15&apos;e kadar olan sayılar A, B, C, D, E ve F rakamlarıdır.</translation>
    </message>
    <message>
        <source>Rod 1 shows 9. Click the button under rod 1 once to make 10.</source>
        <extracomment>Lessons, lesson 6, step 1</extracomment>
        <translation>1. çubuk 9 gösteriyor. 10 yapmak için 1. çubuğun altındaki düğmeye bir kez tıkla.</translation>
    </message>
    <message>
        <source>Right! Rod 1 shows 10. That is two digits for one rod.</source>
        <extracomment>Lessons, lesson 6, step 1 done</extracomment>
        <translation>Doğru! 1. çubuk 10 gösteriyor. Bu, bir çubuk için iki rakam demek.</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button: it writes every rod with one digit.</source>
        <extracomment>Lessons, lesson 6, step 2</extracomment>
        <translation>Onaltılık sistem düğmesine bas: her çubuğu tek bir rakamla yazar.</translation>
    </message>
    <message>
        <source>Right! In hexadecimal, 10 is the digit A.</source>
        <extracomment>Lessons, lesson 6, step 2 done</extracomment>
        <translation>Doğru! Onaltılık sistemde 10, A rakamıdır.</translation>
    </message>
    <message>
        <source>Now make rod 1 show 15, the most it can.</source>
        <extracomment>Lessons, lesson 6, step 3</extracomment>
        <translation>Şimdi 1. çubuk gösterebileceği en büyük sayıyı, 15&apos;i göstersin.</translation>
    </message>
    <message>
        <source>Right! Rod 1 shows 15.</source>
        <extracomment>Lessons, lesson 6, step 3 done</extracomment>
        <translation>Doğru! 1. çubuk 15 gösteriyor.</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button again. Which digit is 15?</source>
        <extracomment>Lessons, lesson 6, step 4</extracomment>
        <translation>Onaltılık sistem düğmesine yeniden bas. 15 hangi rakam?</translation>
    </message>
    <message>
        <source>Right! 15 is the digit F. After 9 come A, B, C, D, E and F.</source>
        <extracomment>Lessons, lesson 6, step 4 done</extracomment>
        <translation>Doğru! 15, F rakamıdır. 9&apos;dan sonra A, B, C, D, E ve F gelir.</translation>
    </message>
    <message>
        <source>Press the Base 10 button to go back to the numbers you know.</source>
        <extracomment>Lessons, lesson 6, step 5</extracomment>
        <translation>Bildiğin sayılara dönmek için Onluk sistem düğmesine bas.</translation>
    </message>
    <message>
        <source>Right! In Base 10, rod 1 shows 15 again.</source>
        <extracomment>Lessons, lesson 6, step 5 done</extracomment>
        <translation>Doğru! Onluk sistemde 1. çubuk yine 15 gösteriyor.</translation>
    </message>
    <message>
        <source>Lesson &amp;7: the box adds up</source>
        <extracomment>Lessons menu item: the box at the right adds up all the rods</extracomment>
        <translation>Ders &amp;7: kutu toplama yapar</translation>
    </message>
    <message>
        <source>Well done! Now you know: the box adds up all the rods, in Base 10 and in hexadecimal.</source>
        <extracomment>Lessons: said at the end of lesson 7</extracomment>
        <translation>Aferin! Artık biliyorsun: kutu bütün çubukları toplar, onluk sistemde ve onaltılık sistemde.</translation>
    </message>
    <message>
        <source>The box at the right adds up all the rods: 3 and 4 make 7. Now make rod 1 show 5, and look at the box.</source>
        <extracomment>Lessons, lesson 7, step 1</extracomment>
        <translation>Sağdaki kutu bütün çubukları toplar: 3 ve 4, 7 eder. Şimdi 1. çubuk 5 göstersin ve kutuya bak.</translation>
    </message>
    <message>
        <source>Right! 5 and 4 make 9, and the box shows 9.</source>
        <extracomment>Lessons, lesson 7, step 1 done</extracomment>
        <translation>Doğru! 5 ve 4, 9 eder ve kutu 9 gösteriyor.</translation>
    </message>
    <message>
        <source>Now make rod 2 show 8. What will the box show?</source>
        <extracomment>Lessons, lesson 7, step 2</extracomment>
        <translation>Şimdi 2. çubuk 8 göstersin. Kutu kaç gösterecek?</translation>
    </message>
    <message>
        <source>Right! 5 and 8 make 13, and the box shows 13.</source>
        <extracomment>Lessons, lesson 7, step 2 done</extracomment>
        <translation>Doğru! 5 ve 8, 13 eder ve kutu 13 gösteriyor.</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button: the box writes 13 in hexadecimal.</source>
        <extracomment>Lessons, lesson 7, step 3</extracomment>
        <translation>Onaltılık sistem düğmesine bas: kutu 13&apos;ü onaltılık sistemde yazar.</translation>
    </message>
    <message>
        <source>Right! In hexadecimal, the box shows D: the digit for 13.</source>
        <extracomment>Lessons, lesson 7, step 3 done</extracomment>
        <translation>Doğru! Onaltılık sistemde kutu D gösteriyor: 13&apos;ün rakamı.</translation>
    </message>
    <message>
        <source>Press the Base 10 button: the box adds up the rods in Base 10 again.</source>
        <extracomment>Lessons, lesson 7, step 4</extracomment>
        <translation>Onluk sistem düğmesine bas: kutu çubukları yine onluk sistemde toplar.</translation>
    </message>
    <message>
        <source>Right! The box shows 13 again.</source>
        <extracomment>Lessons, lesson 7, step 4 done</extracomment>
        <translation>Doğru! Kutu yine 13 gösteriyor.</translation>
    </message>
    <message>
        <source>Lesson &amp;8: the box changes numbers</source>
        <extracomment>Lessons menu item: a number typed into the box, shown in hexadecimal</extracomment>
        <translation>Ders &amp;8: kutu sayıları çevirir</translation>
    </message>
    <message>
        <source>Well done! Now you know: type a number into the box, press HexaDecimal, and the box writes it in hexadecimal.</source>
        <extracomment>Lessons: said at the end of lesson 8</extracomment>
        <translation>Aferin! Artık biliyorsun: kutuya bir sayı yazıp Onaltılık sistem düğmesine basınca kutu onu onaltılık sistemde yazar.</translation>
    </message>
    <message>
        <source>You can type a number into the box. Click the box, type 202, then press the HexaDecimal button.</source>
        <extracomment>Lessons, lesson 8, step 1</extracomment>
        <translation>Kutuya bir sayı yazabilirsin. Kutuya tıkla, 202 yaz, sonra Onaltılık sistem düğmesine bas.</translation>
    </message>
    <message>
        <source>Right! 202 in hexadecimal is CA.</source>
        <extracomment>Lessons, lesson 8, step 1 done</extracomment>
        <translation>Doğru! 202, onaltılık sistemde CA&apos;dır.</translation>
    </message>
    <message>
        <source>Press the Base 10 button: the box adds up the rods again. They are all 0.</source>
        <extracomment>Lessons, lesson 8, step 2</extracomment>
        <translation>Onluk sistem düğmesine bas: kutu yine çubukları toplar. Hepsi 0.</translation>
    </message>
    <message>
        <source>Right! The box shows 0, the sum of the rods.</source>
        <extracomment>Lessons, lesson 8, step 2 done</extracomment>
        <translation>Doğru! Kutu 0 gösteriyor: çubukların toplamı.</translation>
    </message>
    <message>
        <source>Now type 255 into the box, then press the HexaDecimal button.</source>
        <extracomment>Lessons, lesson 8, step 3</extracomment>
        <translation>Şimdi kutuya 255 yaz, sonra Onaltılık sistem düğmesine bas.</translation>
    </message>
    <message>
        <source>Right! 255 in hexadecimal is FF.</source>
        <extracomment>Lessons, lesson 8, step 3 done</extracomment>
        <translation>Doğru! 255, onaltılık sistemde FF&apos;dir.</translation>
    </message>
    <message>
        <source>Lesson %1, step %2 of %3</source>
        <extracomment>Lessons: the lesson&apos;s number, the step at hand and how many steps the lesson has</extracomment>
        <translation>Ders %1, adım %2 (toplam %3)</translation>
    </message>
    <message numerus="yes">
        <source>Yes! Rod %1 shows %2 now. %n more to go.</source>
        <extracomment>Lessons: a click that brings the rod nearer the step&apos;s number; %n: the clicks still to make</extracomment>
        <translation>
            <numerusform>Evet! %1. çubuk şimdi %2 gösteriyor. %n tıklama kaldı.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: once all five lower beads are up, they come back down one by one.</source>
        <extracomment>Lessons: a lower bead took the rod past the step&apos;s number; the lower beads go on round</extracomment>
        <translation>%1. çubuk şimdi %2 gösteriyor, bu adım ise %3 istiyor. Tıklamaya devam et: alttaki beş boncuğun hepsi yukarı çıkınca tek tek geri inerler.</translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: once both upper beads are down, they go back up one by one.</source>
        <extracomment>Lessons: an upper bead took the rod past the step&apos;s number; the upper beads go on round</extracomment>
        <translation>%1. çubuk şimdi %2 gösteriyor, bu adım ise %3 istiyor. Tıklamaya devam et: üstteki iki boncuk da inince tek tek geri çıkarlar.</translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: the beads come back one by one.</source>
        <extracomment>Lessons: a bead took the rod past the step&apos;s number, upper and lower beads both in use</extracomment>
        <translation>%1. çubuk şimdi %2 gösteriyor, bu adım ise %3 istiyor. Tıklamaya devam et: boncuklar tek tek geri gelir.</translation>
    </message>
    <message>
        <source>That was rod %1. This step is about rod %2, with the mark under it. The bead went back.</source>
        <extracomment>Lessons: a bead of another rod than the step&apos;s; it went back where it was</extracomment>
        <translation>Bu %1. çubuktu. Bu adım, altında işaret olan %2. çubukla ilgili. Boncuk yerine döndü.</translation>
    </message>
    <message>
        <source>That was an upper bead, worth 5. This step uses the lower beads, below the beam. The bead went back.</source>
        <extracomment>Lessons: an upper bead, in a step about the lower beads; it went back where it was</extracomment>
        <translation>Bu, 5 değerinde üstteki bir boncuktu. Bu adımda kirişin altındaki boncuklar kullanılıyor. Boncuk yerine döndü.</translation>
    </message>
    <message>
        <source>That was a lower bead, worth 1. This step uses the upper beads, above the beam. The bead went back.</source>
        <translation>Bu, 1 değerinde alttaki bir boncuktu. Bu adımda kirişin üstündeki boncuklar kullanılıyor. Boncuk yerine döndü.</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the HexaDecimal button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the HexaDecimal button; the bead went back</extracomment>
        <translation>Bu adımda boncuk gerekmiyor. Boncuk yerine döndü. Onaltılık sistem düğmesine bas.</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the Base 10 button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the Base 10 button; the bead went back</extracomment>
        <translation>Bu adımda boncuk gerekmiyor. Boncuk yerine döndü. Onluk sistem düğmesine bas.</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the Hide Answers button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the Hide Answers button; the bead went back</extracomment>
        <translation>Bu adımda boncuk gerekmiyor. Boncuk yerine döndü. Rakamları gizle düğmesine bas.</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the View Answers button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the View Answers button; the bead went back</extracomment>
        <translation>Bu adımda boncuk gerekmiyor. Boncuk yerine döndü. Rakamları göster düğmesine bas.</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Type the number in the answer box.</source>
        <extracomment>Lessons: a bead press in a step that asks for a number typed below; the bead went back</extracomment>
        <translation>Bu adımda boncuk gerekmiyor. Boncuk yerine döndü. Sayıyı cevap kutusuna yaz.</translation>
    </message>
    <message>
        <source>The box had %1 in it, not %2. Press the Again button, then type %3 into the box.</source>
        <extracomment>Lessons: HexaDecimal was pressed with another number in the box than the step asks for; %1: what the box held</extracomment>
        <translation>Kutuda %2 değil, %1 vardı. Yeniden&apos;e bas, sonra kutuya %3 yaz.</translation>
    </message>
    <message>
        <source>Type your number in the answer box, then press Check.</source>
        <extracomment>Lessons: Check was pressed with the answer box empty</extracomment>
        <translation>Sayını cevap kutusuna yaz, sonra Kontrol et&apos;e bas.</translation>
    </message>
    <message>
        <source>Watch!</source>
        <extracomment>Lessons: Show me starts moving the beads</extracomment>
        <translation>İzle!</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <extracomment>The menu after Practice that starts a lesson</extracomment>
        <translation>Ders&amp;ler</translation>
    </message>
    <message>
        <source>&amp;Stop the lesson</source>
        <extracomment>Lessons menu item: ends the lesson, the window is as before</extracomment>
        <translation>Dersi &amp;bitir</translation>
    </message>
    <message>
        <source>Lesson</source>
        <extracomment>Accessible name of the strip below the frame that holds the lesson&apos;s step</extracomment>
        <translation>Ders</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Lesson strip button: the frame plays the step&apos;s moves, one bead at a time</extracomment>
        <translation>&amp;Bana göster</translation>
    </message>
    <message>
        <source>Bac&amp;k</source>
        <extracomment>Lesson strip button: the step before, the frame as that step started</extracomment>
        <translation>G&amp;eri</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <extracomment>Lesson strip button: this step once more, from its start</extracomment>
        <translation>&amp;Yeniden</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>Lesson strip button, large, offered once the step is done: the next step</extracomment>
        <translation>Deva&amp;m</translation>
    </message>
    <message>
        <source>Nex&amp;t lesson</source>
        <extracomment>Lesson strip button at a lesson&apos;s end: the lesson after this one</extracomment>
        <translation>Sonrak&amp;i ders</translation>
    </message>
    <message>
        <source>Practi&amp;se this</source>
        <extracomment>Lesson strip button at a lesson&apos;s end: a practice round of what the lesson taught</extracomment>
        <translation>B&amp;unu çalış</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translatorcomment>Tarayıcı sayfasındaki veda kutusunun tek düğmesi</translatorcomment>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>Vedadan sonra tarayıcı sayfasında görünür</translatorcomment>
        <translation>Korvinel kapandı.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>Vedadan sonra tarayıcı sayfasındaki düğme: yeni bir abaküs açar</translatorcomment>
        <translation>Yeniden başla</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Type your answer in the box, then check it.</source>
        <extracomment>Practice: the learner checked with the answer box empty</extracomment>
        <translation>Cevabını kutuya yaz, sonra kontrol et.</translation>
    </message>
    <message>
        <source>Not yet: that is too long for an answer.</source>
        <extracomment>Practice: the typed answer has too many characters</extracomment>
        <translatorcomment>Bu türden her cümle «Henüz doğru değil» ile başlar; öğrenciye «sen» diye seslenilir, düğmeler ve seviyeler gibi</translatorcomment>
        <translation>Henüz doğru değil: Bu, bir cevap için çok uzun.</translation>
    </message>
    <message>
        <source>Not yet: an answer has no plus or minus sign.</source>
        <extracomment>Practice: the typed answer starts with + or -</extracomment>
        <translation>Henüz doğru değil: Bir cevapta artı ya da eksi işareti olmaz.</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9.</source>
        <extracomment>Practice: a letter, or a sign that is no digit, in an answer that is asked in decimal</extracomment>
        <translation>Henüz doğru değil: Bu cevabı 0&apos;dan 9&apos;a kadar rakamlarla yaz.</translation>
    </message>
    <message>
        <source>Not yet: the hexadecimal digits are 0 to 9 and A to F.</source>
        <extracomment>Practice: a letter after F in a hexadecimal answer</extracomment>
        <translation>Henüz doğru değil: Onaltılık rakamlar 0&apos;dan 9&apos;a ve A&apos;dan F&apos;ye kadardır.</translation>
    </message>
    <message>
        <source>Not yet: write digits only, with no blank or point between them.</source>
        <extracomment>Practice: a blank or a point between the digits of the typed answer</extracomment>
        <translation>Henüz doğru değil: Yalnızca rakam yaz, aralarında boşluk ya da nokta olmasın.</translation>
    </message>
    <message>
        <source>Show %1 on rod %2.</source>
        <extracomment>Practice task: %1 a number 1..15, %2 a rod, counted from the right (1..15)
----------
Practice task: %1 a hexadecimal digit A..F, %2 a rod, counted from the right</extracomment>
        <translation>%2 numaralı çubukta %1 göster.</translation>
    </message>
    <message>
        <source>How much does rod %1 show?</source>
        <extracomment>Practice task: the learner types the value of rod %1 (counted from the right)</extracomment>
        <translation>%1 numaralı çubuk kaç gösteriyor?</translation>
    </message>
    <message>
        <source>Rod %1 shows %2. Which hexadecimal digit is that?</source>
        <extracomment>Practice task: %1 a rod, %2 its value 10..15; the learner types the digit A..F</extracomment>
        <translation>%1 numaralı çubuk %2 gösteriyor. Bu hangi onaltılık rakam?</translation>
    </message>
    <message>
        <source>What do all the rods add up to?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values</extracomment>
        <translation>Tüm çubuklardaki sayıların toplamı kaç?</translation>
    </message>
    <message>
        <source>What do all the rods add up to in hexadecimal?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values in hexadecimal</extracomment>
        <translation>Tüm çubuklardaki sayıların toplamı onaltılık sistemde kaç?</translation>
    </message>
    <message>
        <source>Write %1 in hexadecimal.</source>
        <extracomment>Practice task: %1 a decimal number; the learner types it in hexadecimal</extracomment>
        <translation>%1 sayısını onaltılık sistemde yaz.</translation>
    </message>
    <message>
        <source>Right!</source>
        <extracomment>Practice: the answer is right</extracomment>
        <translation>Doğru!</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, but the task asks for it on rod %3.</source>
        <extracomment>Practice: %1 the rod that shows the asked value %2, %3 the rod the task names</extracomment>
        <translation>Henüz doğru değil: %1 numaralı çubuk %2 gösteriyor, ama soru bunu %3 numaralı çubukta istiyor.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, the task asks for %3.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 the value the task asks for</extracomment>
        <translation>Henüz doğru değil: %1 numaralı çubuk %2 gösteriyor, ama soru %3 istiyor.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, which is %3 in hexadecimal; the task asks for %4.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 that value as a hexadecimal digit, %4 the digit the task asks for</extracomment>
        <translation>Henüz doğru değil: %1 numaralı çubuk %2 gösteriyor, bu onaltılık sistemde %3; ama soru %4 istiyor.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows more.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is more</extracomment>
        <translation>Henüz doğru değil: %1 yazdın; %2 numaralı çubuğun değeri daha büyük.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows less.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is less</extracomment>
        <translation>Henüz doğru değil: %1 yazdın; %2 numaralı çubuğun değeri daha küçük.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to more.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is more</extracomment>
        <translation>Henüz doğru değil: %1 yazdın; çubuklardaki sayıların toplamı daha büyük.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to less.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is less</extracomment>
        <translation>Henüz doğru değil: %1 yazdın; çubuklardaki sayıların toplamı daha küçük.</translation>
    </message>
    <message>
        <source>Rod %1 now shows %2.</source>
        <extracomment>Practice, after Show me: %1 the rod, %2 the value it was set to</extracomment>
        <translation>%1 numaralı çubuk şimdi %2 gösteriyor.</translation>
    </message>
    <message>
        <source>The answer is %1.</source>
        <extracomment>Practice, after Show me: %1 the right answer</extracomment>
        <translation>Cevap %1.</translation>
    </message>
    <message>
        <source>Task %1 of %2</source>
        <extracomment>Practice: %1 the task at hand, %2 the tasks in a round</extracomment>
        <translatorcomment>«Soru», «görev» değil; eğik çizgi kesir gibi okunur</translatorcomment>
        <translation>%2 sorudan %1. soru</translation>
    </message>
    <message numerus="yes">
        <source>%n of 10 right at the first try.</source>
        <extracomment>Practice, the round&apos;s end: %n tasks of the round&apos;s 10 were right at the first try</extracomment>
        <translation>
            <numerusform>10 sorudan %n tanesi ilk denemede doğru.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level &amp;1: set a rod, 1 to 9</source>
        <extracomment>Practice menu item: tasks that set one of the three rightmost rods to 1..9, labels shown</extracomment>
        <translatorcomment>Sağdaki üç çubuktan birinde 1&apos;den 9&apos;a kadar bir sayı; «ayarla» ayarlar menüsünün fiilidir, «1&apos;den 9&apos;a kadar sayı» çubuk numarası diye okunmasın diye</translatorcomment>
        <translation>Seviye &amp;1: bir çubukta 1&apos;den 9&apos;a kadar sayı göster</translation>
    </message>
    <message>
        <source>Level &amp;2: set a rod, 1 to 15</source>
        <extracomment>Practice menu item: tasks that set any rod to 1..15, labels hidden</extracomment>
        <translation>Seviye &amp;2: bir çubukta 1&apos;den 15&apos;e kadar sayı göster</translation>
    </message>
    <message>
        <source>Level &amp;3: read a rod</source>
        <extracomment>Practice menu item: tasks that ask a rod&apos;s value</extracomment>
        <translation>Seviye &amp;3: bir çubuktaki sayıyı oku</translation>
    </message>
    <message>
        <source>Level &amp;4: hexadecimal digits</source>
        <extracomment>Practice menu item: tasks with the hexadecimal digits A..F</extracomment>
        <translation>Seviye &amp;4: onaltılık rakamlar</translation>
    </message>
    <message>
        <source>Level &amp;5: add up the rods</source>
        <extracomment>Practice menu item: tasks that ask the sum of the rods</extracomment>
        <translation>Seviye &amp;5: çubuklardaki sayıları topla</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <extracomment>The menu after File that starts and stops practice rounds</extracomment>
        <translation>&amp;Alıştırma</translation>
    </message>
    <message>
        <source>&amp;Stop practising</source>
        <extracomment>Practice menu item: ends the round, the window is as before</extracomment>
        <translatorcomment>Kept: this is an item of the Practice menu only, never a button beside “Bana göster”, so its B clashes with nothing.</translatorcomment>
        <translation>Alıştırmayı &amp;bitir</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <extracomment>The label before the box where the learner types an answer during practice</extracomment>
        <translation>Ce&amp;vap:</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <extracomment>Button: checks the learner&apos;s answer to the practice task</extracomment>
        <translation>Kon&amp;trol et</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Button, offered after two wrong tries: sets or tells the right answer</extracomment>
        <translation>&amp;Bana göster</translation>
    </message>
    <message>
        <source>Practise a&amp;gain</source>
        <extracomment>Button at the end of a practice round: a new round of the same level</extracomment>
        <translatorcomment>The page&apos;s button has room for no more words; it stands beside Sonraki seviye, and for a teacher&apos;s list the list starts again.</translatorcomment>
        <translation>&amp;Yeniden yap</translation>
    </message>
    <message>
        <source>&amp;Next level</source>
        <extracomment>Button at the end of a practice round: a round of the next level</extracomment>
        <translation>Sonraki s&amp;eviye</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Accessible name of the strip below the frame that holds the practice task</extracomment>
        <translation>Alıştırma</translation>
    </message>
    <message>
        <source>the rod the task names</source>
        <extracomment>Added to a bead button&apos;s description while the practice task names its rod</extracomment>
        <translation>sorunun istediği çubuk</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9 and A to F.</source>
        <extracomment>Practice: a sign that is no digit (a comma, a letter of another alphabet) in an answer asked in hexadecimal</extracomment>
        <translation>Henüz doğru değil: Bu cevabı 0&apos;dan 9&apos;a kadar rakamlarla ve A&apos;dan F&apos;ye kadar harflerle yaz.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; rod %3 shows %4.</source>
        <extracomment>Practice: %1 the hexadecimal digit the learner typed, %2 its value in decimal, %3 the rod, %4 the rod&apos;s value</extracomment>
        <translation>Henüz doğru değil: %1 yazdın, bu %2 demek; ama %3 numaralı çubuk %4 gösteriyor.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to more.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is more</extracomment>
        <translation>Henüz doğru değil: %1 yazdın, bu %2 demek; çubuklardaki sayıların toplamı daha büyük.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to less.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is less</extracomment>
        <translation>Henüz doğru değil: %1 yazdın, bu %2 demek; çubuklardaki sayıların toplamı daha küçük.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the task asks for %3.</source>
        <extracomment>Practice: %1 the hexadecimal number the learner typed, %2 its value in decimal, %3 the decimal number the task gave</extracomment>
        <translation>Henüz doğru değil: %1 yazdın, bu %2 demek; ama soru %3 istiyor.</translation>
    </message>
    <message>
        <source>Not yet: write the digits after %1.</source>
        <extracomment>Practice: %1 is what the learner typed before the hexadecimal digits (0x or &amp;H), with no digit after it</extracomment>
        <translatorcomment>%1 öğrencinin rakamlardan önce yazdığıdır: 0x ya da &amp;H; ek almasın diye cümle «%1 yazdıktan sonra» der</translatorcomment>
        <translation>Henüz doğru değil: %1 yazdıktan sonra rakamları da yaz.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right at the first try.</source>
        <extracomment>Practice, the end of a teacher&apos;s list: %n tasks were right at the first try, of %1 tasks in all (%1 is the next text, with its own plural forms)</extracomment>
        <translation>
            <numerusform>%1 sorudan %n tanesi ilk denemede doğru.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <extracomment>Practice, the end of a teacher&apos;s list: the number of tasks in all, filling %1 of &quot;%n of %1 right at the first try.&quot;; add a word or an ending where the language needs one after &quot;of&quot;</extracomment>
        <translation>
            <numerusform>%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Set a rod</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a number</extracomment>
        <translation>Bir çubukta sayı göster</translation>
    </message>
    <message>
        <source>Read a rod</source>
        <extracomment>Task editor: a kind of task: the learner types the number a rod shows</extracomment>
        <translation>Bir çubuktaki sayıyı oku</translation>
    </message>
    <message>
        <source>Set a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a hexadecimal digit A..F</extracomment>
        <translation>Onaltılık rakam göster</translation>
    </message>
    <message>
        <source>Name a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner types the hexadecimal digit of a rod&apos;s number 10..15</extracomment>
        <translation>Onaltılık rakamı söyle</translation>
    </message>
    <message>
        <source>Add up the rods</source>
        <extracomment>Task editor: a kind of task: the learner types the sum of the rods</extracomment>
        <translation>Çubuklardaki sayıları topla</translation>
    </message>
    <message>
        <source>&amp;Make Tasks...</source>
        <extracomment>Practice menu item: opens the editor where a teacher makes a list of tasks</extracomment>
        <translation>&amp;Soru hazırla...</translation>
    </message>
    <message>
        <source>&amp;Open Tasks...</source>
        <extracomment>Practice menu item: opens a box that takes a teacher&apos;s task code or link and starts its tasks</extracomment>
        <translation>Soruları &amp;aç...</translation>
    </message>
    <message>
        <source>Make Tasks</source>
        <extracomment>Task editor: the dialog&apos;s title</extracomment>
        <translation>Soru hazırla</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <extracomment>Task editor: the label of the box for the list&apos;s title, which the learner sees above each task</extracomment>
        <translation>&amp;Başlık:</translation>
    </message>
    <message>
        <source>Tas&amp;ks:</source>
        <extracomment>Task editor: the label of the list of tasks made so far</extracomment>
        <translation>S&amp;orular:</translation>
    </message>
    <message>
        <source>Kin&amp;d:</source>
        <extracomment>Task editor: the label of the choice of the kind of task to add</extracomment>
        <translation>Tü&amp;r:</translation>
    </message>
    <message>
        <source>&amp;Rod:</source>
        <extracomment>Task editor: the label of the box for the rod the task names, 1..15 counted from the right</extracomment>
        <translation>Ç&amp;ubuk:</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <extracomment>Task editor: the label of the box for the number the task gives</extracomment>
        <translation>Sa&amp;yı:</translation>
    </message>
    <message>
        <source>Other rods the &amp;frame sets:</source>
        <extracomment>Task editor: the label of the box for the rods that the frame sets before the learner answers</extracomment>
        <translation>Soru başlarken abaküste &amp;görünen diğer çubuklar:</translation>
    </message>
    <message>
        <source>Answer in &amp;hexadecimal</source>
        <extracomment>Task editor: check box: the learner answers in hexadecimal</extracomment>
        <translation>Cevap o&amp;naltılık sistemde</translation>
    </message>
    <message>
        <source>Show the numbers under the rods (&amp;labels)</source>
        <extracomment>Task editor: check box: the numbers under the rods show during the task</extracomment>
        <translation>Çubukların altındaki rakamları göster (etiket&amp;ler)</translation>
    </message>
    <message>
        <source>&amp;Add Task</source>
        <extracomment>Task editor: button: adds the task described by the fields to the list</extracomment>
        <translation>Soru &amp;ekle</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Task editor: button: removes the chosen task from the list</extracomment>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <extracomment>Task editor: button: moves the chosen task one place up the list</extracomment>
        <translation>Yukarı &amp;taşı</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <extracomment>Task editor: button: moves the chosen task one place down the list</extracomment>
        <translation>&amp;Aşağı taşı</translation>
    </message>
    <message>
        <source>&amp;Try</source>
        <extracomment>Task editor: button: plays the list at once, as a learner would</extracomment>
        <translation>&amp;Dene</translation>
    </message>
    <message>
        <source>&amp;Share...</source>
        <extracomment>Task editor: button: opens the box that gives the list as a code, a link or a page</extracomment>
        <translation>&amp;Paylaş...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Task editor, share box and open box: button: closes the dialog</extracomment>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Share Tasks</source>
        <extracomment>Share box: the dialog&apos;s title</extracomment>
        <translation>Soruları paylaş</translation>
    </message>
    <message>
        <source>Task c&amp;ode:</source>
        <extracomment>Share box: the label of the task code, a line of letters and digits that holds the list</extracomment>
        <translation>Soru k&amp;odu:</translation>
    </message>
    <message>
        <source>Cop&amp;y Code</source>
        <extracomment>Share box: button: copies the task code</extracomment>
        <translation>Ko&amp;du kopyala</translation>
    </message>
    <message>
        <source>Lin&amp;k:</source>
        <extracomment>Share box: the label of the link that opens the page with the list</extracomment>
        <translation>&amp;Bağlantı:</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <extracomment>Share box: button: copies the link</extracomment>
        <translation>Bağlantıyı kop&amp;yala</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <extracomment>Share box: the name of the picture of the QR code that holds the link</extracomment>
        <translation>Bağlantının QR kodu</translation>
    </message>
    <message>
        <source>Save &amp;Page with These Tasks</source>
        <extracomment>Share box: button: saves a copy of the page that opens straight into the list</extracomment>
        <translation>&amp;Sayfayı bu sorularla kaydet</translation>
    </message>
    <message>
        <source>Copied.</source>
        <extracomment>Share box and the round&apos;s end: said once a text is copied</extracomment>
        <translation>Kopyalandı.</translation>
    </message>
    <message>
        <source>Open Tasks</source>
        <extracomment>Open box: the dialog&apos;s title</extracomment>
        <translation>Soruları aç</translation>
    </message>
    <message>
        <source>Task code or &amp;link:</source>
        <extracomment>Open box: the label of the box where the learner pastes the task code or the link</extracomment>
        <translation>Soru kodu ya da bağ&amp;lantı:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Open box: button: starts the tasks of the code</extracomment>
        <translation>&amp;Başla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Open box: button: closes the box, nothing changes</extracomment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>C&amp;opy Result</source>
        <extracomment>Button at the end of a teacher&apos;s list: copies the result line to send to the teacher; its access key is none of the window&apos;s (not R: Reset has it)</extracomment>
        <translation>Sonucu ko&amp;pyala</translation>
    </message>
    <message>
        <source>The rods are numbered 1 to 15.</source>
        <extracomment>Task editor: beside a rod that is not 1..15</extracomment>
        <translation>Çubuklar sağdan sola 1&apos;den 15&apos;e kadar numaralıdır.</translation>
    </message>
    <message>
        <source>Choose a number from %1 to %2.</source>
        <extracomment>Task editor: beside a number out of range: %1 the least, %2 the greatest it may be</extracomment>
        <translation>En az %1, en çok %2 olan bir sayı seç.</translation>
    </message>
    <message>
        <source>Choose a number from 10 to 15 (A to F).</source>
        <extracomment>Task editor: beside a number out of range for the hexadecimal digits A..F</extracomment>
        <translation>10&apos;dan 15&apos;e kadar bir sayı seç (A&apos;dan F&apos;ye kadar).</translation>
    </message>
    <message>
        <source>A rod shows 0 to 15.</source>
        <extracomment>Task editor: beside the rods the frame sets, when a rod&apos;s number is more than 15</extracomment>
        <translation>Bir çubuk 0&apos;dan 15&apos;e kadar gösterir.</translation>
    </message>
    <message>
        <source>Rod %1 is set twice.</source>
        <extracomment>Task editor: beside the rods the frame sets: %1 a rod written twice, or also the rod the task names</extracomment>
        <translation>%1 numaralı çubuk iki kez yazılmış.</translation>
    </message>
    <message>
        <source>Set two rods or more to add up.</source>
        <extracomment>Task editor: beside the rods the frame sets, for a task that adds up the rods, when fewer than two are set</extracomment>
        <translation>Toplanacak en az iki çubuk yaz.</translation>
    </message>
    <message>
        <source>A title has at most %1 characters.</source>
        <extracomment>Task editor: beside the title: %1 the most characters it may have</extracomment>
        <translation>Başlık en fazla %1 harf uzunluğunda olabilir.</translation>
    </message>
    <message>
        <source>A title is one line of text.</source>
        <extracomment>Task editor: beside the title, when it holds a line break or a sign that is not text</extracomment>
        <translation>Başlık tek satırlık bir yazı olmalı.</translation>
    </message>
    <message>
        <source>Add a task first.</source>
        <extracomment>Task editor: Try or Share with no task in the list</extracomment>
        <translation>Önce bir soru ekle.</translation>
    </message>
    <message>
        <source>A list has at most %1 tasks.</source>
        <extracomment>Task editor: the list is full: %1 the most tasks a list may have</extracomment>
        <translation>Bir listede en fazla %1 soru olabilir.</translation>
    </message>
    <message>
        <source>Korvinel knows no such kind of task.</source>
        <extracomment>Open box: a task of the code names a kind of task this Korvinel does not know</extracomment>
        <translation>Korvinel bu tür bir soruyu tanımıyor.</translation>
    </message>
    <message>
        <source>Paste or type the task code, or the link that holds it.</source>
        <extracomment>Open box: nothing was pasted, or the link holds no task code</extracomment>
        <translation>Soru kodunu ya da kodun içinde olduğu bağlantıyı yapıştır veya yaz.</translation>
    </message>
    <message>
        <source>This code is cut short: copy all of it.</source>
        <extracomment>Open box: the task code has fewer letters and digits than it should</extracomment>
        <translation>Bu kod eksik: Tamamını kopyala.</translation>
    </message>
    <message>
        <source>This code has a mistake: check each letter and digit.</source>
        <extracomment>Open box: the task code has a wrong letter or digit, or is no task code</extracomment>
        <translation>Bu kodda bir hata var: Her harfi ve rakamı kontrol et.</translation>
    </message>
    <message>
        <source>This code was made by a newer Korvinel: update this one, or ask your teacher for the link.</source>
        <extracomment>Open box: the task code was made by a later version of Korvinel</extracomment>
        <translation>Bu kod daha yeni bir Korvinel ile yapılmış. Kullandığın Korvinel&apos;i güncelle ya da öğretmeninden bağlantıyı iste.</translation>
    </message>
    <message>
        <source>This code cannot be played. %1</source>
        <extracomment>Open box: the code&apos;s title or number of tasks cannot be used; %1 says why</extracomment>
        <translation>Bu kod açılamıyor. %1</translation>
    </message>
    <message>
        <source>Task %1 of this code cannot be played. %2</source>
        <extracomment>Open box: %1 the task of the code that is out of range; %2 says why</extracomment>
        <translation>Bu koddaki %1 numaralı soru açılamıyor. %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>The result line of a teacher&apos;s list: %1 the list&apos;s title, before the tally</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Task %1: shown.</source>
        <extracomment>The result line: %1 a task whose answer Show me gave</extracomment>
        <translation>Soru %1: cevap gösterildi.</translation>
    </message>
    <message>
        <source>Task %1: numbers viewed.</source>
        <extracomment>The result line: %1 a task answered after viewing the hidden numbers under the rods</extracomment>
        <translation>Soru %1: çubukların altındaki rakamlara bakıldı.</translation>
    </message>
    <message numerus="yes">
        <source>Task %1: %n tries.</source>
        <extracomment>The result line: %1 a task, %n the tries it took to get right</extracomment>
        <translation>
            <numerusform>Soru %1: %n deneme.</numerusform>
        </translation>
    </message>
    <message>
        <source>The page is saved.</source>
        <extracomment>Share box: said once the page with the tasks is saved where the teacher chose</extracomment>
        <translation>Sayfa kaydedildi.</translation>
    </message>
    <message>
        <source>Korvinel&apos;s page could not be read, so nothing was saved.</source>
        <extracomment>Share box: Korvinel&apos;s page, installed with the program, could not be read, or is not Korvinel&apos;s page</extracomment>
        <translation>Korvinel&apos;in sayfası okunamadı, bu yüzden hiçbir şey kaydedilmedi.</translation>
    </message>
    <message>
        <source>The page could not be saved there. Choose another folder or name.</source>
        <extracomment>Share box: the page with the tasks could not be written where the teacher chose</extracomment>
        <translation>Sayfa oraya kaydedilemedi. Başka bir klasör ya da ad seç.</translation>
    </message>
    <message>
        <source>Write each rod with its number, for example: %1.</source>
        <extracomment>Task editor: beside the rods the frame sets, when they are not written each rod with its number: %1 the example, as the hint beside the field gives it</extracomment>
        <translation>Her çubuğu sayısıyla birlikte yaz, örneğin: %1.</translation>
    </message>
    <message>
        <source>rod %1: %2</source>
        <extracomment>Task editor: one of the rods the frame sets, in the hint and as the editor shows it: %1 the rod, counted from the right, %2 its number; a teacher may type it so</extracomment>
        <translation>%1. çubuk: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Task editor: between two of the rods the frame sets: %1 the rods before, %2 the next rod</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <extracomment>Task editor: the hint beside the box for the rods the frame sets: %1 the example, two rods each with its number</extracomment>
        <translation>Örneğin: %1</translation>
    </message>
    <message>
        <source>Right! Only rod %1 counts in this task.</source>
        <extracomment>Practice: the named rod %1 is right; the learner moved other rods too, which does not matter</extracomment>
        <translation>Doğru! Bu soru yalnızca %1 numaralı çubukla ilgiliydi.</translation>
    </message>
    <message>
        <source>Write a number in hexadecimal</source>
        <extracomment>Task editor: a kind of task: the learner writes a number, given in base 10, in hexadecimal</extracomment>
        <translation>Bir sayıyı onaltılık sistemde yaz</translation>
    </message>
    <message>
        <source>Level &amp;6: write in hexadecimal</source>
        <extracomment>Practice menu item: tasks that ask a number, given in base 10, in hexadecimal</extracomment>
        <translation>Seviye &amp;6: sayıları onaltılık sistemde yaz</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other language</extracomment>
        <translatorcomment>Türkçe soldan sağa yazılır</translatorcomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Read aloud is on.</source>
        <extracomment>Said as read-aloud is switched on</extracomment>
        <translation>Sesli okuma açık.</translation>
    </message>
    <message>
        <source>Read aloud is off.</source>
        <extracomment>Said as read-aloud is switched off</extracomment>
        <translation>Sesli okuma kapalı.</translation>
    </message>
    <message>
        <source>A screen reader is running, so read aloud stays off.</source>
        <extracomment>Said when read-aloud is switched on while a screen reader runs: it stays off, so that two voices never talk at once</extracomment>
        <translation>Bir ekran okuyucu çalışıyor, bu yüzden sesli okuma kapalı kalıyor.</translation>
    </message>
    <message>
        <source>This computer has no voice for %1.</source>
        <extracomment>Said when the computer has no voice for this language; %1 is the language&apos;s own name (in Persian: فارسی)</extracomment>
        <translation>Bu bilgisayarda %1 için ses yok.</translation>
    </message>
    <message>
        <source>Read alo&amp;ud</source>
        <extracomment>Button and Practice menu item with a speaker&apos;s picture: the computer&apos;s voice reads each task and answer aloud; pressed while on</extracomment>
        <translation>Sesli ok&amp;u</translation>
    </message>
    <message>
        <source>Sa&amp;y again</source>
        <extracomment>Button and Practice menu item: the computer&apos;s voice says the last sentence once more</extracomment>
        <translation>Bir da&amp;ha</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Good Bye!</source>
        <translatorcomment>Program kapanmadan önceki veda sözü</translatorcomment>
        <translation>Hoşça kal!</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>Ekran okuyucu okur: bu çubuğun iki üst boncuğundan kaçı ortadaki kirişe dayalı. Sayılar 0-9 rakamlarıyla kalır</translatorcomment>
        <translation>
            <numerusform>2 üst boncuktan %n tanesi ortadaki ayırıcıya değiyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>Ekran okuyucu okur: bu çubuğun beş alt boncuğundan kaçı kirişe dayalı</translatorcomment>
        <translation>
            <numerusform>5 alt boncuktan %n tanesi ortadaki ayırıcıya değiyor</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translatorcomment>Boncuk düğmesinin ipucu (fare üzerinde durunca görünür); %1 5 ya da 1, %2 çubuğun sırası</translatorcomment>
        <translation>Sağdan %2. çubuktaki %1 değerinde bir boncuğu ortadaki ayırıcıya doğru kaydırır, sonra geri götürür</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translatorcomment>Boncuk düğmesine basıldıktan sonraki cümle: %1 «kirişte kaç boncuk» cümlesi, %2 çubuğun sırası, %3 çubuğun altındaki rakam</translatorcomment>
        <translation>%1, çubuk %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translatorcomment>Onaltılık sistemde boncuk düğmesine basış: %1 o cümle, %2 «Onluk»</translatorcomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translatorcomment>«Cevapları göster» düğmesinden sonra okunur</translatorcomment>
        <translation>Çubukların altındaki rakamlar gösteriliyor</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translatorcomment>«Cevapları gizle» düğmesinden sonra okunur</translatorcomment>
        <translation>Çubukların altındaki rakamlar gizlendi</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translatorcomment>Sistem değişince okunur: %1 «Onluk» ya da «Onaltılık», %2 kutudaki sayı</translatorcomment>
        <translation>%1, toplam %2</translation>
    </message>
</context>
</TS>
