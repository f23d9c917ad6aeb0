#include "billing/impressao/CamposLayout.h"

#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/VlrExtenso.h"

namespace faturamento {

QString CasasDecimais(int decimais)
{
    QString m = QStringLiteral("###,###,##0.");
    if (decimais > 0)
        m += QString(decimais, QLatin1Char('0'));
    return m;
}

QString FAplicaMascara(const QString &mascara, const QString &valor)
{
    QString r;
    int i = 0;
    for (const QChar c : mascara) {
        if (c == QLatin1Char(';'))
            break;
        if (c.isLetterOrNumber())
            r += i < valor.size() ? valor.at(i++) : QLatin1Char(' ');
        else
            r += c;
    }
    return r;
}

QString FMarcaEstouro(int tamanho)
{
    return QString(qMax(tamanho, 0), QLatin1Char('*'));
}

QString FRenderizaNumero(const QString &mascara, const Decimal &valor, int tamanho)
{
    const QString s = shell::formataMascara(mascara, valor).trimmed();
    if (tamanho < 1)
        return s;
    if (s.size() > tamanho)
        return FMarcaEstouro(tamanho);
    return shell::FEspacosEsquerda(tamanho, s);
}

QString FCortaTamanho(const QString &texto, int tamanho)
{
    if (tamanho < 0)
        return shell::FDireita(texto, -tamanho);
    if (tamanho > 0)
        return texto.left(tamanho);
    return texto;
}

QString FAjustaTamanho(const QString &texto, int tamanho)
{
    if (tamanho > 0)
        return texto.leftJustified(tamanho, QLatin1Char(' '), true);
    if (tamanho < 0)
        return shell::FDireita(texto.rightJustified(-tamanho, QLatin1Char(' ')), -tamanho);
    return texto;
}

QString FFormataValorServico(int tamanho, int decimais, const Decimal &valor)
{
    QString mascara = QStringLiteral("#,##0.");
    if (decimais > 0)
        mascara += QString(decimais, QLatin1Char('0'));
    const QString s = shell::formataMascara(mascara, valor);
    if (tamanho != 0 && s.size() > qAbs(tamanho))
        return FMarcaEstouro(qAbs(tamanho));
    return FAjustaTamanho(s, -tamanho);
}

TMatrizTexto::TMatrizTexto() : m_celulas(std::size_t(kLinhas * kColunas)) {}

QString TMatrizTexto::celula(int linha, int coluna) const
{
    if (linha < 0 || linha >= kLinhas || coluna < 0 || coluna >= kColunas)
        return {};
    return m_celulas[std::size_t(linha * kColunas + coluna)];
}

void TMatrizTexto::define(int linha, int coluna, const QString &texto)
{
    if (linha < 0 || linha >= kLinhas || coluna < 0 || coluna >= kColunas)
        return;
    m_celulas[std::size_t(linha * kColunas + coluna)] = texto;
}

void TMatrizTexto::limpa()
{
    for (QString &c : m_celulas)
        c.clear();
}

namespace {

QString semBrancoFinal(QString s)
{
    if (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// One line of W from Inicio: the line and where the next one starts, a word crossing the end moved
// to the next line, the blank at the boundary skipped.
std::pair<QString, int> linhaExtenso(const QString &s, int inicio, int w)
{
    const QString resto = s.mid(inicio);
    QString l = resto.left(w);
    int proximo = inicio + w;
    if (resto.size() >= w) {
        const bool brancoDepois = resto.size() == w || resto.at(w) == QLatin1Char(' ');
        if (brancoDepois) {
            proximo = inicio + w + 1;
        } else if (l.at(w - 1) != QLatin1Char(' ')) {
            int k = 0;
            while (k < w && l.at(w - 1 - k) != QLatin1Char(' '))
                ++k;
            if (k < w) {
                l = l.left(w - k);
                proximo = inicio + w - k;
            }
        } else {
            l = l.left(w - 1);
        }
    }
    return {semBrancoFinal(l), proximo};
}

} // namespace

std::array<QString, 3> FLinhasExtenso(const QString &texto, int largura)
{
    const int w = largura > 0 ? largura : 35;
    const auto [l1, p2] = linhaExtenso(texto, 0, w);
    const auto [l2, p3] = linhaExtenso(texto, p2, w);
    return {l1, l2, semBrancoFinal(texto.mid(p3, w))};
}

std::array<QString, 3> ValorExtenso(const Decimal &valor, int largura)
{
    shell::TVlrExtenso extenso;
    extenso.setMoedaNoSingular(QStringLiteral("Real"));
    extenso.setMoedaNoPlural(QStringLiteral("Reais"));
    extenso.setTipoDoTexto(shell::TTipoTexto::ttMaiuscula);
    extenso.setValor(shell::FArredonda(2, valor));
    return FLinhasExtenso(extenso.Texto(), largura);
}

void ValorExtenso(TMatrizTexto &destino, const Decimal &valor, int largura)
{
    const std::array<QString, 3> l = ValorExtenso(valor, largura);
    for (int i = 0; i < 3; ++i)
        destino.define(i + 1, 0, l[std::size_t(i)]);
}

QString FPreencheExtenso(const QString &linha, int tamanho)
{
    return linha.size() < tamanho ? linha + QString(tamanho - linha.size(), QLatin1Char('*')) : linha;
}

void MatrizDocuRec(TMatrizTexto &matriz, const std::vector<TituloMatriz> &titulos,
                   const OpcoesMatrizDocuRec &opcoes)
{
    matriz.limpa();
    const int n = int(titulos.size());
    const Decimal parte =
        opcoes.descFinancNF && n > 0 ? opcoes.descontoFinanceiro.dividido(Decimal(n), 6) : Decimal();
    const QString mascara = QStringLiteral("###,###,##0.00");
    const QString dataMov = opcoes.dataMovimento.toString(QStringLiteral("dd/MM/yyyy"));
    int r = 0;
    for (const TituloMatriz &t : titulos) {
        if (!opcoes.numNfFiltro.isEmpty() && t.codDocto.left(8) != opcoes.numNfFiltro.left(8))
            continue;
        ++r;
        const QString venc = t.vencimento.toString(QStringLiteral("dd/MM/yyyy"));
        matriz.define(r, 1, t.codDocto);
        matriz.define(r, 2, venc == dataMov ? QStringLiteral("A VISTA") : venc);
        matriz.define(r, 3, shell::formataMascara(mascara, t.valorDocto - t.valorDesc + parte));
    }
    if (titulos.empty()) {
        for (const TituloMatriz &t : opcoes.semReceber) {
            ++r;
            const QString venc = t.vencimento.toString(QStringLiteral("dd/MM/yyyy"));
            matriz.define(r, 1, t.codDocto);
            matriz.define(r, 2, venc == dataMov ? QStringLiteral("A VISTA") : venc);
            matriz.define(r, 3, shell::formataMascara(mascara, t.valorDocto));
        }
    }
    if (opcoes.parcelasAvulsas && matriz.celula(1, 1).isEmpty()) {
        matriz.limpa();
        int i = 0;
        for (const auto &[venc, valor] : *opcoes.parcelasAvulsas) {
            if (++i > 6)
                break;
            if (venc.trimmed().isEmpty())
                continue;
            matriz.define(i, 2, venc);
            matriz.define(i, 3, shell::formataMascara(mascara, valor));
        }
    }
}

QString FNomeComparado(const QString &nome)
{
    QString s = nome.toUpper();
    s.replace(QChar(0x00CD), QLatin1Char('I')); // Í
    s.replace(QChar(0x00C7), QLatin1Char('C')); // Ç
    return s;
}

std::optional<Decimal> FNumeroDoTexto(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return Decimal();
    return shell::FLeNumeroDigitado(t, 2);
}

} // namespace faturamento
