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
        <translatorcomment>Her çubuğun altındaki rakam etiketinin adı, ekran okuyucu okur; %1 sağdan sayılınca çubuğun sırası (1. çubuk birler basamağı)</translatorcomment>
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
        <translation>Cevapları
&amp;gizle</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translatorcomment>Yandaki düğme: çubukların altındaki rakamları yeniden gösterir</translatorcomment>
        <translation>&amp;Cevapları
göster</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translatorcomment>Yandaki düğme: çubukları ve toplamı onaltılık sistemde gösterir</translatorcomment>
        <translation>&amp;Onaltılık</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translatorcomment>Onaltılık sistemde görünen yandaki düğme: onluk sisteme döner</translatorcomment>
        <translation>O&amp;nluk</translation>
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
        <translatorcomment>Sayı kutusunun üstündeki küçük yazı: şimdi onluk sistem</translatorcomment>
        <translation>Onluk</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translatorcomment>Sayı kutusunun üstündeki küçük yazı: şimdi onaltılık sistem</translatorcomment>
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
        <translatorcomment>Her çubuğun üstündeki küçük düğmenin adı, ekran okuyucu okur; her üst boncuk 5 değerindedir</translatorcomment>
        <translation>%1. çubuğun üst boncukları</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translatorcomment>Her çubuğun altındaki küçük düğmenin adı, ekran okuyucu okur; her alt boncuk 1 değerindedir</translatorcomment>
        <translation>%1. çubuğun alt boncukları</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>Sağ alttaki sayı kutusunun adı, ekran okuyucu okur; içinde tüm çubukların toplamı vardır</translatorcomment>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translatorcomment>Sayı kutusunun açıklaması; «Onaltılık» o düğmedeki yazıyla aynıdır</translatorcomment>
        <translation>Tüm çubukların toplamı. Onluk bir sayı yazın ve onaltılık sistemde görmek için Onaltılık düğmesine basın</translation>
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
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other language</extracomment>
        <translatorcomment>Türkçe soldan sağa yazılır</translatorcomment>
        <translation>LTR</translation>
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
            <numerusform>2 üst boncuktan %n tanesi kirişte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>Ekran okuyucu okur: bu çubuğun beş alt boncuğundan kaçı kirişe dayalı</translatorcomment>
        <translation>
            <numerusform>5 alt boncuktan %n tanesi kirişte</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translatorcomment>Boncuk düğmesinin ipucu (fare üzerinde durunca görünür); %1 5 ya da 1, %2 çubuğun sırası</translatorcomment>
        <translation>Sağdan %2. çubuktaki %1 değerinde bir boncuğu kaydırır: kirişe doğru, sonra geri</translation>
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
        <translation>Cevaplar gösteriliyor</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translatorcomment>«Cevapları gizle» düğmesinden sonra okunur</translatorcomment>
        <translation>Cevaplar gizlendi</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translatorcomment>Sistem değişince okunur: %1 «Onluk» ya da «Onaltılık», %2 kutudaki sayı</translatorcomment>
        <translation>%1, toplam %2</translation>
    </message>
</context>
</TS>
