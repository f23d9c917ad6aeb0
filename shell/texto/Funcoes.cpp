#include "shell/texto/Funcoes.h"

#include "shell/texto/Cp1252.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/VlrExtenso.h"

#include <algorithm>
#include <vector>

namespace shell {

namespace {

bool branco(QChar c)
{
    return c.unicode() <= 32;
}

// Trims the characters with code 0 to 32 at both ends only.
QString apara(const QString &s)
{
    qsizetype i = 0;
    qsizetype f = s.size();
    while (i < f && branco(s[i]))
        ++i;
    while (f > i && branco(s[f - 1]))
        --f;
    return s.mid(i, f - i);
}

// A trimmed text's rightmost Tamanho characters, "0" in front up to Tamanho.
QString zerosAEsquerda(const QString &aparado, int tamanho)
{
    return aparado.right(tamanho).rightJustified(tamanho, u'0');
}

bool digito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool letraAscii(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

[[noreturn]] void falhaConversao(const char *oQue, const QString &s)
{
    throw ErroConversao(QStringLiteral("'%1' não é %2 válido").arg(s, QString::fromUtf8(oQue)).toStdString());
}

// Plain number in words: the amount-in-words component with both currency words empty
// ("QUINZE  ", "ZERO ").
QString numeroPorExtenso(int n)
{
    TVlrExtenso extenso;
    extenso.setMoedaNoSingular(QString());
    extenso.setMoedaNoPlural(QString());
    extenso.setValor(Decimal(n));
    return extenso.Texto();
}

} // namespace

QString FMaiusculas(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return r;
}

QString FMinusculas(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return r;
}

QString FZeroEsquerda(const QString &s, int tamanho)
{
    const QString t = apara(s);
    if (tamanho <= 0)
        return t;
    return zerosAEsquerda(t, tamanho);
}

QString FZerosEsquerdaNFe(const QString &s, int n)
{
    if (n <= 0)
        return {};
    return zerosAEsquerda(s.trimmed(), n);
}

QString FEspacosEsquerda(int tamanho, const QString &s)
{
    return s.rightJustified(tamanho, u' ');
}

QString FCompletaEsquerda(const QString &s, int tamanho, QChar caractere)
{
    if (tamanho <= 0)
        return QString();
    if (s.size() >= tamanho)
        return s.right(tamanho);
    return QString(tamanho - s.size(), caractere) + s;
}

QString FCompletaDireita(const QString &s, int tamanho, QChar caractere)
{
    if (tamanho <= 0)
        return QString();
    return s.leftJustified(tamanho, caractere, true);
}

QString FAlinhaEsquerda(const QString &s, int largura)
{
    if (largura <= 0)
        return QString();
    return apara(s.left(largura)).leftJustified(largura, u' ');
}

QString FAlinhaDireita(const QString &s, int largura)
{
    if (largura <= 0)
        return s;
    return s.right(largura).rightJustified(largura, u' ');
}

QString FCentraliza(const QString &s, int largura)
{
    if (largura <= 0)
        return QString();
    const qsizetype faltam = largura - s.size();
    if (faltam <= 0)
        return s.left(largura);
    // One blank on each side per round, then cut on the right: an odd difference leaves the
    // extra blank in front.
    const qsizetype rodadas = (faltam + 1) / 2;
    const QString lado(rodadas, u' ');
    return (lado + s + lado).left(largura);
}

QString FEspacos(int n)
{
    return n <= 0 ? QString() : QString(n, u' ');
}

QString FReplica(const QString &s, int n)
{
    return n <= 0 ? QString() : s.repeated(n);
}

QString FDireita(const QString &s, int n)
{
    if (n <= 0)
        return QString();
    return s.right(n);
}

bool FContem(const QString &sub, const QString &s)
{
    return !s.isEmpty() && s.contains(sub);
}

QString FSubstituiTexto(const QString &s, const QString &antigo, const QString &novo)
{
    if (s.isEmpty())
        return QString();
    if (antigo.isEmpty() || antigo == novo)
        return s;
    if (novo.contains(antigo)) {
        // Repeating would never end: each occurrence of the input is replaced once.
        QString r = s;
        return r.replace(antigo, novo);
    }
    // Replacing the rightmost occurrence over and over, done in one pass from the right: the
    // scanned characters are kept reversed, and a replacement goes back to the unscanned text
    // so that an occurrence starting inside it is found next.
    QString pendente = s;
    std::vector<QChar> lidos; // reversed: back() is the leftmost scanned character
    lidos.reserve(s.size());
    const qsizetype n = antigo.size();
    while (!pendente.isEmpty()) {
        lidos.push_back(pendente.back());
        pendente.chop(1);
        if (qsizetype(lidos.size()) < n)
            continue;
        bool achou = true;
        for (qsizetype k = 0; k < n && achou; ++k)
            achou = lidos[lidos.size() - 1 - k] == antigo[k];
        if (achou) {
            lidos.resize(lidos.size() - n);
            pendente += novo;
        }
    }
    QString r;
    r.reserve(qsizetype(lidos.size()));
    for (auto it = lidos.rbegin(); it != lidos.rend(); ++it)
        r += *it;
    return r;
}

int FUltimaPosicao(const QString &s, const QString &c)
{
    if (c.size() != 1)
        return 0;
    return int(s.lastIndexOf(c[0])) + 1;
}

QString FSomenteNumeros(const QString &s)
{
    QString r;
    for (const QChar c : s)
        if (digito(c))
            r += c;
    return r;
}

QString FSomenteNumerosVirgula(const QString &s)
{
    QString r;
    for (const QChar c : apara(s))
        if (digito(c) || c == u',')
            r += c;
    return r;
}

QString FSomenteLetras(const QString &s)
{
    QString r;
    for (const QChar c : s)
        if (letraAscii(c))
            r += c;
    return r;
}

bool FSoDigitos(const QString &s)
{
    for (const QChar c : s)
        if (!digito(c))
            return false;
    return true;
}

int FValorDigito(QChar c)
{
    return c.unicode() - 48;
}

QChar FCharDigito(int n)
{
    return QChar(char16_t(n + 48));
}

Decimal FArredonda(int decimais, const Decimal &valor)
{
    return valor.arredondado(decimais < 0 ? 0 : decimais, Decimal::Arredondamento::MeioParaLonge);
}

Decimal FArredondaValor(int decimais, const Decimal &valor)
{
    return valor.arredondado(decimais, Decimal::Arredondamento::MeioParaLonge);
}

Decimal FArredondaCentavos(int modo, const Decimal &valor)
{
    if (modo == 0)
        return valor.arredondado(2, Decimal::Arredondamento::MeioParaLonge);
    if ((modo != 1 && modo != 2) || valor.normalizado().escala() <= 1)
        return valor;
    return valor.arredondado(2, modo == 1 ? Decimal::Arredondamento::MeioParaPar
                                          : Decimal::Arredondamento::Truncar);
}

Decimal FTruncaDecimais(int decimais, const Decimal &valor)
{
    return valor.arredondado(decimais < 0 ? 0 : decimais, Decimal::Arredondamento::Truncar);
}

QString FFormataNumero(const QString &mascara, const Decimal &valor)
{
    return formataMascara(mascara, valor).rightJustified(mascara.size(), u' ');
}

namespace {

bool soDigitos(QStringView s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The first group of a grouped number: 1 to 3 digits, no leading zero.
bool grupoInicial(QStringView s)
{
    return !s.isEmpty() && s.size() <= 3 && s.front() != u'0' && soDigitos(s);
}

// The digits of a whole part whose dots group thousands by three; empty optional otherwise.
std::optional<QString> semGrupos(QStringView inteira)
{
    if (!inteira.contains(u'.'))
        return soDigitos(inteira) ? std::optional<QString>(inteira.toString()) : std::nullopt;
    const QList<QStringView> grupos = inteira.split(u'.');
    if (!grupoInicial(grupos.front()))
        return std::nullopt;
    QString digitos = grupos.front().toString();
    for (qsizetype i = 1; i < grupos.size(); ++i) {
        if (grupos[i].size() != 3 || !soDigitos(grupos[i]))
            return std::nullopt;
        digitos += grupos[i];
    }
    return digitos;
}

} // namespace

std::optional<Decimal> FLeNumeroDigitado(QStringView texto, int decimais)
{
    QStringView s = texto.trimmed();
    const bool negativo = s.startsWith(u'-');
    if (negativo || s.startsWith(u'+'))
        s = s.mid(1);
    QStringView inteira = s, fracao;
    if (const qsizetype virgula = s.indexOf(u','); virgula >= 0) {
        inteira = s.left(virgula);
        fracao = s.mid(virgula + 1);
    } else if (s.count(u'.') == 1) {
        const qsizetype ponto = s.indexOf(u'.');
        const QStringView antes = s.left(ponto), depois = s.mid(ponto + 1);
        const bool milhar = decimais >= 0 && decimais < 3 && depois.size() == 3 && grupoInicial(antes);
        if (!milhar) {
            inteira = antes;
            fracao = depois;
        }
    }
    const std::optional<QString> digitos = semGrupos(inteira);
    if (!digitos || !soDigitos(fracao) || (digitos->isEmpty() && fracao.isEmpty()))
        return std::nullopt;
    QString numero = negativo ? QStringLiteral("-") : QString();
    numero += digitos->isEmpty() ? QStringLiteral("0") : *digitos;
    if (!fracao.isEmpty())
        numero += u'.' + fracao.toString();
    return Decimal::deTexto(numero);
}

Decimal FValorDigitado(const QString &texto, int decimais)
{
    return FLeNumeroDigitado(texto, decimais).value_or(Decimal());
}

Decimal FTextoParaValor(const QString &s, int decimais)
{
    if (s.isEmpty())
        return Decimal();
    const std::optional<Decimal> v = FLeNumeroDigitado(s, decimais);
    if (!v)
        falhaConversao("um número", s);
    return *v;
}

QString FNumeroZerosEsquerda(int largura, int decimais, const Decimal &valor)
{
    if (largura <= 0)
        return QString();
    const QString mascara =
        decimais <= 0 ? QStringLiteral("#") : QStringLiteral("#.") + QString(decimais, u'0');
    const QString texto = formataMascara(mascara, valor.abs());
    const QString zeros(largura, u'0');
    // The sign goes in front of the zeros, so that the field still reads as the number.
    if (valor.negativo() && texto != formataMascara(mascara, Decimal()))
        return u'-' + FDireita(zeros + texto, largura - 1);
    return FDireita(zeros + texto, largura);
}

int textoParaInteiro(const QString &s)
{
    qsizetype i = 0;
    bool negativo = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
        negativo = s[i] == u'-';
        ++i;
    }
    if (i == s.size())
        falhaConversao("um valor inteiro", s);
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (!digito(s[i]))
            falhaConversao("um valor inteiro", s);
        v = v * 10 + (s[i].unicode() - '0');
        if (v > 2147483648LL)
            falhaConversao("um valor inteiro", s);
    }
    if (negativo)
        v = -v;
    if (v > 2147483647LL)
        falhaConversao("um valor inteiro", s);
    return int(v);
}

QDate textoParaData(const QString &s)
{
    const QStringList partes = s.split(u'/');
    if (partes.size() != 3)
        falhaConversao("uma data", s);
    int campos[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const QString p = apara(partes[i]);
        const bool tamanhoOk = i < 2 ? (p.size() == 1 || p.size() == 2) : p.size() == 4;
        if (!tamanhoOk || !FSoDigitos(p))
            falhaConversao("uma data", s);
        campos[i] = p.toInt();
    }
    const QDate d(campos[2], campos[1], campos[0]);
    if (!d.isValid())
        falhaConversao("uma data", s);
    return d;
}

bool FDataGravavel(const QDate &d)
{
    return d.isValid() && d.year() >= kAnoMinimoGravado && d.year() <= kAnoMaximoGravado;
}

QDate textoParaDataGravada(const QString &s)
{
    const QDate d = textoParaData(s);
    if (!FDataGravavel(d))
        falhaConversao("uma data", s);
    return d;
}

bool FDataEmBranco(const QString &texto)
{
    QString t = texto;
    return t.remove(u'/').remove(u'_').trimmed().isEmpty();
}

QDate FDataDoTexto(const QString &texto)
{
    return QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
}

QString FNomeMes(int n)
{
    static const char *const nomes[] = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                        "Maio",     "Junho",     "Julho",    "Agosto",
                                        "Setembro", "Outubro",   "Novembro", "Dezembro"};
    if (n < 1 || n > 12)
        return QString();
    return QString::fromUtf8(nomes[n - 1]);
}

QString FNomeMesStr(const QString &s)
{
    return FNomeMes(textoParaInteiro(s));
}

QString FDataExtenso(const QString &data)
{
    const QString dia = data.mid(0, 2);
    const int numeroDia = textoParaInteiro(dia);
    const QString mes = FMaiusculas(FNomeMesStr(data.mid(3, 2)));
    const int ano = textoParaInteiro(data.mid(6, 4));
    if (numeroDia < 0 || ano < 0)
        falhaConversao("uma data", data);
    const QString textoDia = dia == u"01" ? QStringLiteral("PRIMEIRO") : apara(numeroPorExtenso(numeroDia));
    return textoDia + QStringLiteral(" DE ") + mes + QStringLiteral(" DE ") + numeroPorExtenso(ano);
}

QString FLetraParcela(int n)
{
    QString r;
    while (n > 0) {
        --n;
        r.prepend(QChar(char16_t(u'A' + n % 26)));
        n /= 26;
    }
    return r;
}

void PPeriodoMes(const QString &data, QDate &inicio, QDate &fim)
{
    const QDate d = textoParaData(data);
    inicio = QDate(d.year(), d.month(), 1);
    fim = inicio.addMonths(1).addDays(-1);
}

QString FUltimoDiaMes(const QString &data)
{
    QDate inicio;
    QDate fim;
    PPeriodoMes(data, inicio, fim);
    return fim.toString(QStringLiteral("dd/MM/yyyy"));
}

QString FDescTipoMovPag(const QString &codigo)
{
    static const char *const textos[] = {
        "Devolucao     ", "Entrada Docto.", "Transferencia ", "Protesto      ", "Liq. Total    ",
        "Liq. Parcial  ", "Prorrogacao   ", "Cancelamento  ", "Estorno Liq.  ", "Devolução     "};
    if (codigo.size() == 1 && digito(codigo[0]))
        return QString::fromUtf8(textos[codigo[0].unicode() - '0']);
    return QStringLiteral("Indefinido ???");
}

QString FDescTipoMovRec(const QString &codigo)
{
    if (codigo.size() == 2 && codigo[0] == u'0')
        return FDescTipoMovPag(codigo.mid(1));
    return QStringLiteral("Indefinido ???");
}

QString FNaturezaTipoMovRec(const QString &codigo)
{
    if (codigo == u"00" || codigo == u"04" || codigo == u"05" || codigo == u"07")
        return QStringLiteral("C");
    if (codigo == u"01" || codigo == u"06" || codigo == u"08")
        return QStringLiteral("D");
    return QStringLiteral(" ");
}

QString FDescSituacaoTitulo(const QString &tipo, const QString &situacao)
{
    static const char *const textos[] = {"Aberto          ", "Liquidado       ", "Parc. Liquidado ",
                                         "Cancelado       ", "Em Protesto     ", "Devolvido       ",
                                         "Creditado       "};
    if (tipo != u"R" || situacao.size() != 1 || situacao[0] < u'1' || situacao[0] > u'7')
        return QString();
    return QString::fromLatin1(textos[situacao[0].unicode() - '1']);
}

} // namespace shell
