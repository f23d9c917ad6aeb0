#include "billing/impressao/CamposLayout.h"

#include "billing/impressao/FontesLayout.h"

#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/VlrExtenso.h"

#include <algorithm>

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
std::pair<QString, int> linhaExtenso(const QString &s, int inicio, int w, bool fimComoPalavra)
{
    const QString resto = s.mid(inicio);
    QString l = resto.left(w);
    int proximo = inicio + w;
    if (resto.size() >= w) {
        const bool brancoDepois = resto.size() == w ? !fimComoPalavra : resto.at(w) == QLatin1Char(' ');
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

std::array<QString, 3> FLinhasExtenso(const QString &texto, int largura, bool fimComoPalavra)
{
    const int w = largura > 0 ? largura : 35;
    const auto [l1, p2] = linhaExtenso(texto, 0, w, fimComoPalavra);
    const auto [l2, p3] = linhaExtenso(texto, p2, w, fimComoPalavra);
    return {l1, l2, semBrancoFinal(texto.mid(p3, w))};
}

std::array<QString, 3> ValorExtenso(const Decimal &valor, int largura, bool fimComoPalavra)
{
    shell::TVlrExtenso extenso;
    extenso.setMoedaNoSingular(QStringLiteral("Real"));
    extenso.setMoedaNoPlural(QStringLiteral("Reais"));
    extenso.setTipoDoTexto(shell::TTipoTexto::ttMaiuscula);
    extenso.setValor(shell::FArredonda(2, valor));
    return FLinhasExtenso(extenso.Texto(), largura, fimComoPalavra);
}

void ValorExtenso(TMatrizTexto &destino, const Decimal &valor, int largura, bool fimComoPalavra)
{
    const std::array<QString, 3> l = ValorExtenso(valor, largura, fimComoPalavra);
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

namespace {

// A layout setting read as the form's byte-wide fields read it.
int byteDe(int valor)
{
    return valor & 0xFF;
}

QStringList linhasMemo(const QString &texto)
{
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

} // namespace

MemosImpressao PCarregaMemos(const std::vector<cadastros::LinhaLayout> &layout, const QString &observacao,
                             const QString &dadosAdic, bool pedidosNaObservacao)
{
    MemosImpressao m;
    int largura = 60;
    if (const cadastros::LinhaLayout *l = FLinhaLayout(layout, QStringLiteral("Tamanho Obs"))) {
        largura = byteDe(l->tamanho) == 0 ? 60 : byteDe(l->tamanho);
        m.colunaObservacao = l->coluna < 1 ? 10 : l->coluna;
    }
    const QString quebra = QStringLiteral("\r\n") + QString(m.colunaObservacao, QLatin1Char(' '));
    QStringList obs = linhasMemo(observacao);
    while (!obs.isEmpty() && obs.front().isEmpty())
        obs.removeFirst();
    while (!obs.isEmpty() && obs.back().isEmpty())
        obs.removeLast();
    for (int i = 0; i < obs.size(); ++i) {
        const bool ultima = i + 1 == obs.size();
        QString linha = obs[i];
        if (linha.isEmpty()) {
            m.textoObservacao += quebra;
            ++m.linhasObservacao;
            continue;
        }
        while (!linha.isEmpty()) {
            // The orders' list is laid out to the width already: taken whole, never twice.
            const QString parte = pedidosNaObservacao ? linha : linha.left(largura);
            linha = pedidosNaObservacao ? QString() : linha.mid(largura);
            m.textoObservacao += parte;
            if (!(ultima && linha.isEmpty()))
                m.textoObservacao += quebra;
            m.linhasObservacao = std::min(m.linhasObservacao + 1, 255);
        }
    }

    const cadastros::LinhaLayout *colunas = FLinhaLayout(layout, QStringLiteral("Qtd. Colunas Adic."));
    const cadastros::LinhaLayout *linhas = FLinhaLayout(layout, QStringLiteral("Qtd. Linhas Adic."));
    const int larguraAdic = colunas ? byteDe(colunas->tamanho) : 60;
    const int maximo = linhas ? byteDe(linhas->tamanho) : 8;
    QStringList adic = linhasMemo(dadosAdic);
    while (!adic.isEmpty() && adic.front().isEmpty())
        adic.removeFirst();
    int k = 1;
    for (int i = 0; i < adic.size() && i < 8 && k <= 8; ++i) {
        QString linha = adic[i];
        if (linha.isEmpty()) {
            ++k;
            continue;
        }
        while (!linha.isEmpty() && k <= 8) {
            if (k > maximo) {
                ++k;
                break;
            }
            QString parte = linha.left(larguraAdic);
            parte.remove(QLatin1Char('\r'));
            parte.remove(QLatin1Char('\n'));
            m.linhasAdicionais[std::size_t(k - 1)] = parte;
            // A width of 0 takes nothing of the line: the slots stay empty.
            linha = larguraAdic > 0 ? linha.mid(larguraAdic) : linha;
            ++k;
        }
    }
    return m;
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
