<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translatorcomment>ডেস্কটপের শব্দ সেটিংসে এই শব্দের নাম: অ্যাবাকাসের একটি গুটি সরানোর শব্দ</translatorcomment>
        <translation>গুটি সরানোর শব্দ</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translatorcomment>প্রতিটি দণ্ডের নিচে অঙ্কের লেবেলের নাম, স্ক্রিন রিডার পড়ে; %1 ডান দিক থেকে দণ্ডের ক্রম (দণ্ড 1 হলো একক)</translatorcomment>
        <translation>দণ্ড %1</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translatorcomment>অঙ্কের লেবেলের বিবরণ, স্ক্রিন রিডার পড়ে</translatorcomment>
        <translation>ডান দিক থেকে দণ্ড %1-এর মান</translation>
    </message>
    <message>
        <source>Counting frame</source>
        <translatorcomment>যে জায়গায় অ্যাবাকাস আঁকা আছে তার নাম, স্ক্রিন রিডার পড়ে</translatorcomment>
        <translation>অ্যাবাকাস</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;Hide Answers</source>
        <translatorcomment>পাশের বোতাম: দণ্ডের নিচের অঙ্ক (ফল) লুকায়, যাতে শিশু শুধু গুটি দেখে সংখ্যা পড়তে শেখে। বাংলা অক্ষরের লাইন উঁচু বলে বোতামে একটিই লাইন ধরে, তাই ছোট শব্দ «ফল»</translatorcomment>
        <translation>ফল লুকাও(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translatorcomment>পাশের বোতাম: দণ্ডের নিচের অঙ্ক (ফল) আবার দেখায়</translatorcomment>
        <translation>ফল দেখাও(&amp;V)</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translatorcomment>পাশের বোতাম: দণ্ড আর যোগফল ভিত্তি 16-তে (হেক্সাডেসিমেল) দেখায়</translatorcomment>
        <translation>ভিত্তি 16(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translatorcomment>পাশের বোতাম, ভিত্তি 16-তে দেখা যায়: ভিত্তি 10-এ ফিরিয়ে আনে</translatorcomment>
        <translation>ভিত্তি 10(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translatorcomment>ছোট বোতাম: সব গুটি নিজের জায়গায়, নতুন অ্যাবাকাস। একটি ছোট শব্দ ধরে</translatorcomment>
        <translation>নতুন(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>ছোট বোতাম: বিদায় জানিয়ে প্রোগ্রাম বন্ধ করে। একটি ছোট শব্দ ধরে</translatorcomment>
        <translation>বন্ধ(&amp;E)</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translatorcomment>সংখ্যার ঘরের উপরে ছোট লেখা: এখন ভিত্তি 10</translatorcomment>
        <translation>ভিত্তি 10</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translatorcomment>সংখ্যার ঘরের উপরে ছোট লেখা: এখন ভিত্তি 16</translatorcomment>
        <translation>ভিত্তি 16</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translatorcomment>মেনু বারের একমাত্র মেনু। অ্যাক্সেস কী বন্ধনীর মধ্যে রোমান অক্ষর, জাপানি ও চীনার মতো: বাংলা যুক্তাক্ষর আর কার-চিহ্ন অক্ষরের নিচের দাগ ঢেকে দেয়, আর স্কুলের কিবোর্ডে রোমান অক্ষর ছাপা থাকে; Alt-এর সঙ্গে চাপতে হয়</translatorcomment>
        <translation>ফাইল(&amp;F)</translation>
    </message>
    <message>
        <source>New</source>
        <translatorcomment>«ফাইল» মেনুর একটি আইটেম: নতুন, খালি অ্যাবাকাস খোলে (F1)</translatorcomment>
        <translation>নতুন</translation>
    </message>
    <message>
        <source>Exit</source>
        <translatorcomment>«ফাইল» মেনুর একটি আইটেম: বিদায় জানিয়ে প্রোগ্রাম বন্ধ করে (F2)</translatorcomment>
        <translation>প্রস্থান</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translatorcomment>প্রতিটি দণ্ডের উপরের ছোট বোতামের নাম, স্ক্রিন রিডার পড়ে; প্রতিটি উপরের গুটির মান 5</translatorcomment>
        <translation>দণ্ড %1-এর উপরের গুটি</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translatorcomment>প্রতিটি দণ্ডের নিচের ছোট বোতামের নাম, স্ক্রিন রিডার পড়ে; প্রতিটি নিচের গুটির মান 1</translatorcomment>
        <translation>দণ্ড %1-এর নিচের গুটি</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>নিচে ডান দিকের সংখ্যার ঘরের নাম, স্ক্রিন রিডার পড়ে; এতে সব দণ্ডের যোগফল থাকে</translatorcomment>
        <translation>যোগফল</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translatorcomment>সংখ্যার ঘরের বিবরণ; &quot;ভিত্তি 16&quot; সেই বোতামে যা লেখা আছে তা-ই</translatorcomment>
        <translation>সব দণ্ডের যোগফল। ভিত্তি 10-এর একটি সংখ্যা লিখে &quot;ভিত্তি 16&quot; চাপুন, সংখ্যাটি ভিত্তি 16-তে দেখা যাবে</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translatorcomment>ব্রাউজারের পাতায় বিদায়ের বাক্সের একমাত্র বোতাম</translatorcomment>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>বিদায়ের পরে ব্রাউজারের পাতায় দেখা যায়</translatorcomment>
        <translation>Korvinel বন্ধ হয়েছে।</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>বিদায়ের পরে ব্রাউজারের পাতার বোতাম: নতুন অ্যাবাকাস খোলে</translatorcomment>
        <translation>আবার শুরু করো</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other language</extracomment>
        <translatorcomment>বাংলা বাঁ দিক থেকে ডান দিকে লেখা হয়</translatorcomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Good Bye!</source>
        <translatorcomment>প্রোগ্রাম বন্ধ হওয়ার আগে বিদায়ের কথা</translatorcomment>
        <translation>আবার দেখা হবে!</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>স্ক্রিন রিডার পড়ে: এই দণ্ডের উপরের দুটি গুটির কয়টি মাঝের আড়কাঠির কাছে। সংখ্যা 0-9 অঙ্কেই থাকে; বাংলায় সংখ্যার সঙ্গে শব্দের রূপ বদলায় না, তাই দুই রূপ একই</translatorcomment>
        <translation>
            <numerusform>উপরের 2টি গুটির %nটি আড়কাঠির কাছে</numerusform>
            <numerusform>উপরের 2টি গুটির %nটি আড়কাঠির কাছে</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>স্ক্রিন রিডার পড়ে: এই দণ্ডের নিচের পাঁচটি গুটির কয়টি আড়কাঠির কাছে</translatorcomment>
        <translation>
            <numerusform>নিচের 5টি গুটির %nটি আড়কাঠির কাছে</numerusform>
            <numerusform>নিচের 5টি গুটির %nটি আড়কাঠির কাছে</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translatorcomment>গুটির বোতামের ইঙ্গিত (মাউস রাখলে দেখা যায়); %1 হলো 5 বা 1, %2 দণ্ডের ক্রম</translatorcomment>
        <translation>ডান দিক থেকে দণ্ড %2-এ %1 মানের একটি গুটি সরায়: আড়কাঠির দিকে, তারপর আগের জায়গায়</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translatorcomment>গুটির বোতাম চাপার পরের বাক্য: %1 «আড়কাঠির কাছে কয়টি গুটি» বাক্যটি, %2 দণ্ডের ক্রম, %3 দণ্ডের নিচের অঙ্ক</translatorcomment>
        <translation>%1, দণ্ড %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translatorcomment>ভিত্তি 16-তে গুটির বোতাম চাপা: %1 সেই বাক্য, %2 «ভিত্তি 10»</translatorcomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translatorcomment>«ফল দেখাও» চাপার পরে পড়া হয়</translatorcomment>
        <translation>ফল দেখানো হচ্ছে</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translatorcomment>«ফল লুকাও» চাপার পরে পড়া হয়</translatorcomment>
        <translation>ফল লুকানো আছে</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translatorcomment>ভিত্তি বদলানোর পরে পড়া হয়: %1 «ভিত্তি 10» বা «ভিত্তি 16», %2 ঘরের সংখ্যা</translatorcomment>
        <translation>%1, যোগফল %2</translation>
    </message>
</context>
</TS>
