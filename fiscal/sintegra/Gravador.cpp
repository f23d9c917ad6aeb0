#include "fiscal/sintegra/Gravador.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Cp1252.h"
#include "shell/texto/Funcoes.h"

#include <QHash>
#include <QSaveFile>
#include <QScopeGuard>

#include <span>
#include <utility>

namespace sintegra {

namespace {

// What the writer keeps before handing it to the file.
constexpr qsizetype kBloco = 1 << 20;

bool ehBrancoOuControle(QChar c)
{
    return c.unicode() <= 32;
}

QString apara(const QString &s)
{
    qsizetype ini = 0;
    qsizetype fim = s.size();
    while (ini < fim && ehBrancoOuControle(s[ini])) {
        ++ini;
    }
    while (fim > ini && ehBrancoOuControle(s[fim - 1])) {
        --fim;
    }
    return s.mid(ini, fim - ini);
}

QString semCaracteres(QString s, QStringView caracteres)
{
    for (QChar c : caracteres) {
        s.remove(c);
    }
    return s;
}

QString brancos(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString total8(int n)
{
    return QString::number(n).rightJustified(8, QLatin1Char('0')).right(8);
}

// Rows of a 60A/60D/60I table by day and printer, read alongside the 60M rows. Both tables are read
// in their index order, which begins with the day and the printer, so one walk serves every 60M row
// (asked in that order) without a look-up table.
template <typename Linha> class PorDiaEcf
{
public:
    explicit PorDiaEcf(const Tabela<Linha> &t) : m_t(t), m_ordem(t.ordem()) {}

    std::span<const int> linhas(const QString &dia, const QString &ecf)
    {
        if (!m_primeira && dia == m_dia && ecf == m_ecf) {
            return {m_ordem.data() + m_inicio, m_fim - m_inicio};
        }
        m_primeira = false;
        m_dia = dia;
        m_ecf = ecf;
        while (m_fim < m_ordem.size() && antes(m_t[m_ordem[m_fim]], dia, ecf)) {
            ++m_fim;
        }
        m_inicio = m_fim;
        while (m_fim < m_ordem.size() && m_t[m_ordem[m_fim]].DataEmissao == dia &&
               m_t[m_ordem[m_fim]].NumSerie == ecf) {
            ++m_fim;
        }
        return {m_ordem.data() + m_inicio, m_fim - m_inicio};
    }

private:
    static bool antes(const Linha &l, const QString &dia, const QString &ecf)
    {
        return l.DataEmissao < dia || (l.DataEmissao == dia && l.NumSerie < ecf);
    }

    const Tabela<Linha> &m_t;
    std::vector<int> m_ordem;
    std::size_t m_inicio = 0, m_fim = 0;
    QString m_dia, m_ecf;
    bool m_primeira = true;
};

} // namespace

int Contadores::total() const
{
    return Qtde50 + QtdeInutilizadas + Qtde51 + Qtde53 + Qtde54 + Qtde55 + Qtde60 + Qtde61 + Qtde70 + Qtde74 +
           Qtde75 + Qtde88 + 4;
}

namespace formato {

QString texto(const QString &valor, int n)
{
    return apara(valor).left(n).leftJustified(n, QLatin1Char(' '));
}

QString textoDireita(const QString &valor, int n)
{
    return valor.right(n).rightJustified(n, QLatin1Char(' '));
}

QString zeros(const QString &valor, int n)
{
    return apara(valor).right(n).rightJustified(n, QLatin1Char('0'));
}

QString numero(const Decimal &valor, int n, int escala, bool *negativo)
{
    const Decimal escalado = (valor * Decimal(escala)).arredondado(0);
    if (negativo) {
        *negativo = escalado.negativo();
    }
    if (escalado.negativo()) {
        return QString(n, QLatin1Char('0'));
    }
    return escalado.texto(0).rightJustified(n, QLatin1Char('0')).right(n);
}

QString data(const QDate &d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

QString cfopVersao1(const QString &cfop)
{
    return cfop.mid(0, 2) + cfop.mid(3, 1);
}

} // namespace formato

using formato::texto;
using formato::textoDireita;
using formato::zeros;

GravadorSintegra::GravadorSintegra(TDMSintegra &dados, CabecalhoArquivo cabecalho, OpcoesGravacao opcoes,
                                   ProgressoGravacao progresso)
    : m_dados(dados), m_cab(std::move(cabecalho)), m_opcoes(std::move(opcoes)),
      m_progresso(std::move(progresso))
{
}

void GravadorSintegra::avisa(const QString &t)
{
    if (!m_avisos.contains(t)) {
        m_avisos.append(t);
    }
}

QString GravadorSintegra::num(const Decimal &valor, int n, int escala)
{
    bool negativo = false;
    QString s = formato::numero(valor, n, escala, &negativo);
    if (negativo) {
        avisa(QStringLiteral("Registro %1: valor negativo %2 gravado como zeros.")
                  .arg(m_registro, valor.texto(escala == 1000 ? 3 : 2, QLatin1Char(','))));
    }
    return s;
}

QString GravadorSintegra::numTexto(const QString &valor, int n, int escala)
{
    return num(shell::FTextoParaValor(valor.trimmed()), n, escala);
}

void GravadorSintegra::passo(const QString &t, int total)
{
    if (m_progresso) {
        m_progresso(t, 0, total);
    }
}

void GravadorSintegra::avanca(int feito, int total)
{
    if (m_progresso) {
        m_progresso(QString(), feito, total);
    }
}

void GravadorSintegra::escreve(const QString &linha)
{
    if (!m_primeira) {
        m_saida.append("\r\n", 2);
    }
    m_primeira = false;
    if (m_destino && m_saida.size() >= kBloco) {
        descarrega();
    }
    const qsizetype inicio = m_saida.size();
    m_saida.resize(inicio + linha.size());
    char *destino = m_saida.data() + inicio;
    for (QChar c : linha) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            *destino++ = static_cast<char>(u);
            continue;
        }
        const int codigo = shell::codigoCp1252(c);
        if (codigo == '?') {
            avisa(QStringLiteral(
                      "Caractere \"%1\" (U+%2) fora da página de código do arquivo gravado como \"?\".")
                      .arg(c.isSurrogate() ? QString() : QString(c))
                      .arg(static_cast<int>(u), 4, 16, QLatin1Char('0')));
        }
        *destino++ = static_cast<char>(static_cast<unsigned char>(codigo));
    }
}

QString GravadorSintegra::linha10() const
{
    const TDMSintegra &d = m_dados;
    return QStringLiteral("10") + d.CNPJEmpresa + d.InscEmpresa + d.RazaoSocial + d.CidadeEmpresa +
           d.UFEmpresa + zeros(semCaracteres(m_cab.Fax, u"()-"), 10) + formato::data(m_cab.DataIni) +
           formato::data(m_cab.DataFim) + QString::number(d.VersaoLayout) + QStringLiteral("3") +
           (m_cab.Retificacao ? QStringLiteral("2") : QStringLiteral("1"));
}

QString GravadorSintegra::linha11() const
{
    const TDMSintegra &d = m_dados;
    // A number that is no number ("S/N") is written as no number at all, never half padded.
    const QString typed = apara(m_cab.Numero);
    const QString numero = shell::FSoDigitos(typed) ? zeros(typed, 5) : QStringLiteral("00000");
    const QString complemento =
        numero == QLatin1String("00000") ? QStringLiteral("SEM NUMERO") + brancos(12) : brancos(22);
    return QStringLiteral("11") + texto(d.EnderecoEmpresa, 34) + numero + complemento +
           texto(d.BairroEmpresa, 15) + zeros(semCaracteres(d.CepEmpresa, u"-"), 8) +
           texto(m_cab.Contato, 28) + zeros(semCaracteres(m_cab.Telefone, u"()-"), 12);
}

QByteArray GravadorSintegra::gera()
{
    const TDMSintegra &d = m_dados;
    const qsizetype linhas = d.Tipo50.tamanho() + d.Tipo51.tamanho() + d.Tipo53.tamanho() +
                             d.Tipo54.tamanho() + d.Tipo60M.tamanho() + d.Tipo60A.tamanho() +
                             d.Tipo60D.tamanho() + d.Tipo60I.tamanho() + d.Tipo61.tamanho() +
                             d.Tipo74.tamanho() + d.Tipo75.tamanho() + 4;
    m_destino = nullptr;
    m_saida.clear();
    m_saida.reserve(linhas * 128);
    escreveTudo();
    return std::exchange(m_saida, {});
}

void GravadorSintegra::gera(QIODevice &saida)
{
    m_destino = &saida;
    m_saida.clear();
    m_saida.reserve(kBloco + 1024);
    const auto solta = qScopeGuard([this] { m_destino = nullptr; });
    escreveTudo();
    descarrega();
}

void GravadorSintegra::descarrega()
{
    if (m_destino->write(m_saida) != m_saida.size()) {
        throw shell::ErroNegocio(QStringLiteral("Não foi possível gravar o arquivo:\r") +
                                 m_destino->errorString());
    }
    m_saida.resize(0);
}

void GravadorSintegra::escreveTudo()
{
    m_primeira = true;
    m_avisos.clear();
    m_contadores = Contadores{};
    passo(QStringLiteral("Gravando Cabecalho"), -1);
    m_registro = QStringLiteral("10");
    escreve(linha10());
    m_registro = QStringLiteral("11");
    escreve(linha11());
    grava50();
    gravaInutilizadas();
    grava51();
    grava53();
    grava54();
    grava55();
    grava60();
    grava61();
    grava70();
    grava74();
    grava75();
    grava88();
    grava88Stitnf();
    grava88Stes();
    grava88SemMovimento(m_dados.Tipo88SME, QStringLiteral("88SME"),
                        QStringLiteral("Gravando Registro 88 (SME)"));
    grava88SemMovimento(m_dados.Tipo88SMS, QStringLiteral("88SMS"),
                        QStringLiteral("Gravando Registro 88 (SMS)"));
    grava88Ean();
    grava88Dv();
    grava90();
}

void GravadorSintegra::grava50()
{
    const auto &t = m_dados.Tipo50;
    const bool v1 = m_dados.VersaoLayout == 1;
    m_registro = QStringLiteral("50");
    m_contadores.Qtde50 = t.tamanho();
    passo(QStringLiteral("Gravando Registro 50"), t.tamanho());
    int feito = 0;
    for (int i : t.ordem()) {
        const Registro50 &l = t[i];
        avanca(++feito, t.tamanho());
        escreve(QStringLiteral("50") + texto(l.CGC, 14) + texto(l.Inscricao, 14) + texto(l.DataEmissao, 8) +
                texto(l.uf, 2) + texto(l.modelonf, 2) + texto(l.SerieNf, v1 ? 5 : 3) + texto(l.numnf, 6) +
                (v1 ? texto(formato::cfopVersao1(l.cfop), 3) : texto(l.cfop, 4) + texto(l.emitente, 1)) +
                num(l.vlrtotal, 13, 100) + num(l.basecalc, 13, 100) + num(l.vlricms, 13, 100) +
                num(l.isenta, 13, 100) + num(l.outras, 13, 100) + texto(l.aliqicms, 4) +
                texto(l.situacao, 1));
    }
}

void GravadorSintegra::gravaInutilizadas()
{
    m_contadores.QtdeInutilizadas = 0;
    if (!m_opcoes.ConsiderarInutilizadas) {
        return;
    }
    const bool v1 = m_dados.VersaoLayout == 1;
    const QString zeros14(14, QLatin1Char('0'));
    const QString valores(65, QLatin1Char('0'));
    for (const Inutilizacao &inut : m_opcoes.Inutilizadas) {
        for (qint64 n = inut.LimiteInicial; n <= inut.LimiteFinal; ++n) {
            escreve(QStringLiteral("50") + zeros14 + zeros14 + formato::data(inut.Data) + brancos(2) +
                    QStringLiteral("55") + texto(inut.Serie, v1 ? 5 : 3) + num(Decimal(n), 6, 1) +
                    (v1 ? QStringLiteral("000") : QStringLiteral("0000P")) + valores +
                    QStringLiteral("00004"));
            ++m_contadores.QtdeInutilizadas;
        }
    }
}

void GravadorSintegra::grava51()
{
    const auto &t = m_dados.Tipo51;
    const bool v1 = m_dados.VersaoLayout == 1;
    m_registro = QStringLiteral("51");
    m_contadores.Qtde51 = t.tamanho();
    passo(QStringLiteral("Gravando Registro 51"), t.tamanho());
    int feito = 0;
    for (int i : t.ordem()) {
        const Registro51 &l = t[i];
        avanca(++feito, t.tamanho());
        escreve(QStringLiteral("51") + texto(l.cgc, 14) + texto(l.Inscricao, 14) + texto(l.dataemissao, 8) +
                texto(l.uf, 2) + texto(l.serienf, v1 ? 4 : 3) + texto(l.numnf, 6) +
                (v1 ? texto(formato::cfopVersao1(l.cfop), 3) : texto(l.cfop, 4)) + num(l.vlrtotal, 13, 100) +
                num(l.valoripi, 13, 100) + num(l.isenta, 13, 100) + num(l.outras, 13, 100) +
                texto(l.brancos, 20) + texto(l.situacao, 1));
    }
}

void GravadorSintegra::grava53()
{
    const auto &t = m_dados.Tipo53;
    const bool v1 = m_dados.VersaoLayout == 1;
    m_registro = QStringLiteral("53");
    m_contadores.Qtde53 = t.tamanho();
    passo(QStringLiteral("Gravando Registro 53"), t.tamanho());
    int feito = 0;
    for (int i : t.ordem()) {
        const Registro53 &l = t[i];
        avanca(++feito, t.tamanho());
        // Layout 1's CFOP is one character shorter; its blanks take the character back, so that the
        // line keeps the 126 characters of every record of the file.
        escreve(QStringLiteral("53") + texto(l.CGC, 14) + texto(l.Inscricao, 14) + texto(l.DataEmissao, 8) +
                texto(l.uf, 2) + texto(l.modelonf, 2) + texto(l.SerieNf, 3) + texto(l.numnf, 6) +
                (v1 ? texto(formato::cfopVersao1(l.cfop), 3) : texto(l.cfop, 4)) + texto(l.emitente, 1) +
                num(l.basecalc, 13, 100) + num(l.vlricms, 13, 100) + num(l.Despesas, 13, 100) +
                texto(l.situacao, 1) + texto(l.CodAntecipacao, 1) + texto(l.Brancos, v1 ? 30 : 29));
    }
}

void GravadorSintegra::grava54()
{
    const auto &t = m_dados.Tipo54;
    const bool v1 = m_dados.VersaoLayout == 1;
    m_registro = QStringLiteral("54");
    m_contadores.Qtde54 = t.tamanho();
    passo(QStringLiteral("Gravando Registro 54"), t.tamanho());
    int feito = 0;
    for (int i : t.ordem()) {
        const Registro54 &l = t[i];
        avanca(++feito, t.tamanho());
        const bool valorDaNota = shell::FTextoParaValor(l.Item.trimmed()) > Decimal(990);
        escreve(QStringLiteral("54") + texto(l.cgc, 14) + texto(l.ModeloNf, 2) +
                texto(l.serienf, v1 ? 5 : 3) + texto(l.numnf, 6) +
                (v1 ? texto(formato::cfopVersao1(l.cfop), 3) : texto(l.cfop, 4)) +
                (v1 ? QString() : texto(l.cst, 3)) + texto(l.Item, 3) + texto(l.codprod, 14) +
                num(valorDaNota ? Decimal(0) : l.quantidade, v1 ? 13 : 11, 1000) +
                num(valorDaNota ? Decimal(0) : l.valortotal, 12, 100) +
                num(valorDaNota ? l.valortotal : l.desconto, 12, 100) + num(l.basecalc, 12, 100) +
                num(l.basesubst, 12, 100) + num(l.valoripi, 12, 100) + texto(l.aliqicms, 4));
    }
}

void GravadorSintegra::grava55()
{
    const auto &t = m_dados.Tipo55;
    m_registro = QStringLiteral("55");
    m_contadores.Qtde55 = t.tamanho();
    passo(QStringLiteral("Gravando Registro 55"), t.tamanho());
    int feito = 0;
    for (int i : t.ordem()) {
        const Registro55 &l = t[i];
        avanca(++feito, t.tamanho());
        escreve(QStringLiteral("55") + zeros(semCaracteres(l.CGCCPF, u"-/."), 14) + texto(l.INSCEST, 14) +
                formato::data(l.DT_PAGAMENTO) + texto(l.UF_SUBS, 2) + texto(l.UF_FAVOR, 2) +
                texto(zeros(l.CODBANCO, 4).mid(1, 3), 3) + zeros(l.CODAGENCIA.left(4), 4) +
                texto(l.NUMEROGNRE, 20) + num(l.VLRGNRE, 13, 100) + formato::data(l.DT_VENCIMENTO) +
                zeros(semCaracteres(l.MESANOREF, u"-/."), 6) + texto(l.CONVENIO, 30));
    }
}

void GravadorSintegra::grava60()
{
    auto &m = m_dados.Tipo60M;
    m_registro = QStringLiteral("60");
    m_contadores.Qtde60 = m.tamanho();
    passo(QStringLiteral("Gravando Registro 60"), m.tamanho());
    PorDiaEcf grupoA(m_dados.Tipo60A);
    PorDiaEcf grupoD(m_dados.Tipo60D);
    PorDiaEcf grupoI(m_dados.Tipo60I);
    // Each printer's grand total runs over its own days only.
    QHash<QString, Decimal> totalPorEcf;
    int feito = 0;
    for (int i : m.ordem()) {
        Registro60M &l = m[i];
        avanca(++feito, m.tamanho());
        const std::span<const int> linhasA = grupoA.linhas(l.DataEmissao, l.NumSerie);
        Decimal dia;
        for (int j : linhasA) {
            dia += shell::FArredonda(2, m_dados.Tipo60A[j].ValorTotal);
        }
        Decimal &acumulado = totalPorEcf[l.NumSerie];
        acumulado += dia;
        l.VendaBruta = dia;
        if (!l.ECFGeral) {
            l.TotalizadorGeral = acumulado;
        }
        m_registro = QStringLiteral("60M");
        escreve(QStringLiteral("60M") + texto(l.DataEmissao, 8) + texto(l.NumSerie, 20) +
                texto(l.maquina, 3) + texto(l.Modelo, 2) + texto(l.CupomInicial, 6) + texto(l.CupomFinal, 6) +
                texto(l.ReducaoZ, 6) + textoDireita(l.ReinicioOperacao, 3) + num(l.VendaBruta, 16, 100) +
                num(l.TotalizadorGeral, 16, 100) + texto(l.Brancos, 37));
        m_registro = QStringLiteral("60A");
        for (int j : linhasA) {
            const Registro60A &x = m_dados.Tipo60A[j];
            escreve(QStringLiteral("60A") + texto(x.DataEmissao, 8) + texto(x.NumSerie, 20) +
                    texto(x.AliqICMS, 4) + num(x.ValorTotal, 12, 100) + texto(x.Brancos, 79));
            ++m_contadores.Qtde60;
        }
        if (m_opcoes.Gera60D) {
            m_registro = QStringLiteral("60D");
            for (int j : grupoD.linhas(l.DataEmissao, l.NumSerie)) {
                const Registro60D &x = m_dados.Tipo60D[j];
                escreve(QStringLiteral("60D") + texto(x.DataEmissao, 8) + texto(x.NumSerie, 20) +
                        texto(x.CodProd, 14) + num(x.Quantidade, 13, 1000) + num(x.ValorTotal, 16, 100) +
                        num(x.BaseCalc, 16, 100) + texto(x.AliqICMS, 4) + num(x.ValorICMS, 13, 100) +
                        texto(x.Brancos, 19));
                ++m_contadores.Qtde60;
            }
        }
        if (m_opcoes.Gera60I) {
            m_registro = QStringLiteral("60I");
            for (int j : grupoI.linhas(l.DataEmissao, l.NumSerie)) {
                const Registro60I &x = m_dados.Tipo60I[j];
                escreve(QStringLiteral("60I") + texto(x.DataEmissao, 8) + texto(x.NumSerie, 20) + x.Modelo +
                        x.Cupom + x.Item + texto(x.CodProd, 14) + num(x.Quantidade, 13, 1000) +
                        num(x.ValorTotal, 13, 100) + num(x.BaseCalc, 12, 100) + texto(x.AliqICMS, 4) +
                        num(x.ValorICMS, 12, 100) + texto(x.Brancos, 16));
                ++m_contadores.Qtde60;
            }
        }
    }
    const auto &r = m_dados.Tipo60R;
    m_registro = QStringLiteral("60R");
    for (int i : r.ordem()) {
        const Registro60R &x = r[i];
        escreve(QStringLiteral("60R") + texto(x.DtEmissao, 6) + texto(x.CodProd, 14) +
                num(x.Quantidade, 13, 1000) + num(x.ValorProd, 16, 100) + num(x.BaseICMS, 16, 100) +
                texto(x.AliqICMS, 4) + texto(x.Brancos, 54));
        ++m_contadores.Qtde60;
    }
}

void GravadorSintegra::grava61()
{
    const auto &t = m_dados.Tipo61;
    m_registro = QStringLiteral("61");
    m_contadores.Qtde61 = t.tamanho();
    passo(QStringLiteral("Gravando Registro 61"), t.tamanho());
    int feito = 0;
    for (int i : t.ordem()) {
        const Registro61 &l = t[i];
        avanca(++feito, t.tamanho());
        escreve(QStringLiteral("61") + brancos(28) + texto(l.DataEmissao, 8) + texto(l.modelonf, 2) +
                texto(l.SerieNf, 3) + texto(l.SubSerie, 2) + texto(l.NfInic, 6) + texto(l.NfFim, 6) +
                num(l.vlrtotal, 13, 100) + num(l.basecalc, 13, 100) + num(l.vlricms, 12, 100) +
                num(l.isenta, 13, 100) + num(l.outras, 13, 100) + texto(l.aliqicms, 4) + brancos(1));
    }
    const auto &r = m_dados.Tipo61R;
    m_registro = QStringLiteral("61R");
    m_contadores.Qtde61 += r.tamanho();
    passo(QStringLiteral("Gravando Registro 61R"), r.tamanho());
    feito = 0;
    for (int i : r.ordem()) {
        const Registro61R &l = r[i];
        avanca(++feito, r.tamanho());
        escreve(QStringLiteral("61R") + texto(l.MesAno, 6) + texto(l.CodProd, 14) +
                num(l.Quantidade, 13, 1000) + num(l.ValorBruto, 16, 100) + num(l.BaseICMS, 16, 100) +
                texto(l.AliquotaICMS, 4) + brancos(54));
    }
}

void GravadorSintegra::grava70()
{
    const auto &t = m_dados.Tipo70;
    m_registro = QStringLiteral("70");
    m_contadores.Qtde70 = t.tamanho();
    passo(QStringLiteral("Gravando Registro 70"), t.tamanho());
    int feito = 0;
    for (int i : t.ordem()) {
        const Registro70 &l = t[i];
        avanca(++feito, t.tamanho());
        escreve(QStringLiteral("70") + texto(l.CGC, 14) + texto(l.Inscricao, 14) + texto(l.DataEmissao, 8) +
                texto(l.uf, 2) + texto(l.Modelo, 2) + texto(l.Serie, 1) + texto(l.SubSerie, 2) +
                texto(l.Numero, 6) + texto(l.CFOP, 4) + num(l.VlrTotal, 13, 100) + num(l.BaseCalc, 14, 100) +
                num(l.VlrIcms, 14, 100) + num(l.Isenta, 14, 100) + num(l.outras, 14, 100) +
                texto(l.ciffob, 1) + texto(l.Situacao, 1));
    }
}

void GravadorSintegra::grava74()
{
    const auto &t = m_dados.Tipo74;
    m_registro = QStringLiteral("74");
    m_contadores.Qtde74 = t.tamanho();
    passo(QStringLiteral("Gravando Registro 74"), t.tamanho());
    int feito = 0;
    for (int i : t.ordem()) {
        const Registro74 &l = t[i];
        avanca(++feito, t.tamanho());
        escreve(QStringLiteral("74") + texto(l.DataInventario, 8) + texto(l.CodProd, 14) +
                num(l.Quantidade, 13, 1000) + num(l.VlrProduto, 13, 100) + texto(l.CodPosse, 1) +
                texto(l.cgc, 14) + texto(l.inscricao, 14) + texto(l.uf, 2) + texto(l.brancos, 45));
    }
}

void GravadorSintegra::grava75()
{
    const auto &t = m_dados.Tipo75;
    const bool v3 = m_dados.VersaoLayout == 3;
    m_registro = QStringLiteral("75");
    m_contadores.Qtde75 = t.tamanho();
    passo(QStringLiteral("Gravando Registro 75"), t.tamanho());
    int feito = 0;
    for (int i : t.ordem()) {
        const Registro75 &l = t[i];
        avanca(++feito, t.tamanho());
        const QString inicio = QStringLiteral("75") + texto(l.DtInic, 8) + texto(l.DtFim, 8) +
                               texto(l.CodProd, 14) + texto(l.CodNCM, 8) + texto(l.Descricao, 53) +
                               texto(l.Unidade, 6);
        if (v3) {
            escreve(inicio + QStringLiteral("0") + texto(l.AliqIPI, 4) + texto(l.AliqICMS, 4) +
                    texto(l.ReducaoBase, 5) + texto(l.BaseSubst, 13));
        } else {
            escreve(inicio + texto(l.CST, 3) + texto(l.AliqIPI, 4) + texto(l.AliqICMS, 4) +
                    textoDireita(l.ReducaoBase, 4) + textoDireita(l.BaseSubst, 12));
        }
    }
}

void GravadorSintegra::grava88()
{
    const TDMSintegra &d = m_dados;
    const int total = d.Tipo88SP02.tamanho() + d.Tipo88SP03.tamanho() + d.Tipo88SP04.tamanho() +
                      d.Tipo88SP05.tamanho() + d.Tipo88CGam.tamanho() + d.Tipo88DGam.tamanho() +
                      d.Tipo88EGam.tamanho() + d.Tipo88QGam.tamanho();
    // 88SME and 88SMS write one line whatever their row count: the line is what is counted.
    m_contadores.Qtde88 = total + std::min(d.Tipo88SMS.tamanho(), 1) + std::min(d.Tipo88SME.tamanho(), 1) +
                          d.Tipo88EAN.tamanho() + d.Tipo88DV.tamanho();
    int feito = 0;
    passo(QStringLiteral("Gravando Registro 88 (SAPI)"), total);
    m_registro = QStringLiteral("88SP02");
    for (int i : d.Tipo88SP02.ordem()) {
        const Registro88SP02 &l = d.Tipo88SP02[i];
        avanca(++feito, total);
        escreve(QStringLiteral("88SP02") + texto(l.DataEstoque, 8) + texto(l.CodProd, 14) +
                texto(l.Descricao, 53) + texto(l.Unidade, 6) + num(l.Quantidade, 13, 1000) +
                num(l.Valor, 13, 100) + num(l.VlrTotal, 13, 100) + texto(l.CodPosse, 1) + texto(l.CNPJ, 14) +
                texto(l.IE, 14) + texto(l.Estado, 2));
    }
    m_registro = QStringLiteral("88SP03");
    for (int i : d.Tipo88SP03.ordem()) {
        const Registro88SP03 &l = d.Tipo88SP03[i];
        avanca(++feito, total);
        escreve(QStringLiteral("88SP03") + texto(l.CNPJ, 14) + texto(l.IE, 14) + texto(l.DataEntrada, 8) +
                texto(l.UF, 2) + texto(l.Modelo, 2) + texto(l.SerieNF, 3) + texto(l.NumeroNF, 6) +
                texto(l.CFOP, 4) + texto(l.Emitente, 1) + num(l.ValorTotal, 13, 100) +
                num(l.BaseICMS, 13, 100) + num(l.ValorICMS, 13, 100) + num(l.Isenta, 13, 100) +
                num(l.Outras, 13, 100) + texto(l.Aliquota, 4) + texto(l.Situacao, 1) + texto(l.Beneficio, 1) +
                num(l.AliqInterna, 4, 100) + texto(l.DataEmissao, 8) + texto(l.MicroEmp, 1));
    }
    m_registro = QStringLiteral("88SP04");
    for (int i : d.Tipo88SP04.ordem()) {
        const Registro88SP04 &l = d.Tipo88SP04[i];
        avanca(++feito, total);
        escreve(QStringLiteral("88SP04") + texto(l.CNPJ, 14) + texto(l.IE, 14) + texto(l.DataEmissao, 8) +
                texto(l.uf, 2) + texto(l.Modelo, 2) + texto(l.Serie, 1) + texto(l.SubSerie, 2) +
                texto(l.Numero, 6) + texto(l.CFOP, 4) + num(l.VlrTotal, 13, 100) + num(l.BaseCalc, 14, 100) +
                num(l.VlrIcms, 14, 100) + num(l.Isenta, 14, 100) + num(l.outras, 14, 100) +
                texto(l.ciffob, 1) + texto(l.Situacao, 1) + texto(l.Aliquota, 4) + texto(l.AliqInterna, 4) +
                texto(l.DataEmissao, 8) + texto(l.MicroEmp, 1));
    }
    m_registro = QStringLiteral("88SP05");
    for (int i : d.Tipo88SP05.ordem()) {
        const Registro88SP05 &l = d.Tipo88SP05[i];
        avanca(++feito, total);
        escreve(QStringLiteral("88SP05") + texto(l.CNPJ, 14) + texto(l.IE, 14) + texto(l.DataEntrada, 8) +
                texto(l.UF, 2) + texto(l.Modelo, 2) + texto(l.SerieNF, 3) + texto(l.NumeroNF, 6) +
                texto(l.CFOP, 4) + QStringLiteral("0") + texto(l.DataEntrada, 8) + texto(l.Brancos, 58));
    }
    passo(QStringLiteral("Gravando Registro 88 (GAM)"), total);
    avanca(feito, total);
    m_registro = QStringLiteral("88C");
    for (int i : d.Tipo88CGam.ordem()) {
        const Registro88CGam &l = d.Tipo88CGam[i];
        avanca(++feito, total);
        escreve(QStringLiteral("88C") + texto(l.CNPJ, 14) + texto(l.Modelo, 2) + texto(l.Serie, 3) +
                texto(l.Numero, 6) + texto(l.CFOP, 4) + texto(l.Item, 3) + texto(l.CodProd, 14) +
                num(l.Quantidade, 13, 1000) + num(l.BaseSubst, 12, 100) + num(l.IcmsStRepassar, 12, 100) +
                num(l.IcmsStComplementar, 12, 100) + texto(l.Brancos, 28));
    }
    m_registro = QStringLiteral("88D");
    for (int i : d.Tipo88DGam.ordem()) {
        const Registro88DGam &l = d.Tipo88DGam[i];
        avanca(++feito, total);
        // 60 blanks: the record has the file's 126 characters like its siblings 88C, 88E and 88Q.
        escreve(QStringLiteral("88D") + texto(l.CNPJ, 14) + texto(l.IE, 14) + texto(l.UF, 2) +
                texto(l.Modelo, 2) + texto(l.Serie, 3) + texto(l.SubSerie, 2) + texto(l.Numero, 6) +
                texto(l.CFOP, 4) + texto(l.DataEmissao, 8) + texto(l.DataEntrada, 8) + texto(l.Brancos, 60));
    }
    m_registro = QStringLiteral("88E");
    for (int i : d.Tipo88EGam.ordem()) {
        const Registro88EGam &l = d.Tipo88EGam[i];
        avanca(++feito, total);
        escreve(QStringLiteral("88E") + texto(l.CNPJ, 14) + texto(l.IE, 14) + texto(l.CodProd, 14) +
                texto(l.CodSef, 14) + texto(l.Brancos, 67));
    }
    m_registro = QStringLiteral("88Q");
    for (int i : d.Tipo88QGam.ordem()) {
        const Registro88QGam &l = d.Tipo88QGam[i];
        avanca(++feito, total);
        escreve(QStringLiteral("88Q") + texto(l.DataEstoque, 8) + texto(l.CodProd, 14) +
                num(l.Quantidade, 13, 1000) + num(l.VlrTotal, 13, 100) + texto(l.CodPosse, 1) +
                texto(l.Brancos, 74));
    }
}

void GravadorSintegra::grava88Stitnf()
{
    const auto &t = m_dados.Tipo88stitnf;
    m_registro = QStringLiteral("88STITNF");
    m_contadores.Qtde88 += t.tamanho();
    passo(QStringLiteral("Gravando Registro 88 STITNF"), t.tamanho());
    int feito = 0;
    for (int i : t.ordem()) {
        const Registro88stitnf &l = t[i];
        avanca(++feito, t.tamanho());
        escreve(QStringLiteral("88STITNF") + texto(l.Cnpj, 14) + QStringLiteral("01") + texto(l.Serie, 3) +
                texto(l.Numnf, 6) + texto(l.Cfop, 4) + texto(l.CST, 3) + num(l.Numeroitem, 3, 1) +
                formato::data(shell::textoParaData(l.DataEntrada)) + texto(l.CodProd, 14) +
                num(l.Quantidade, 11, 1000) + num(l.Quantidade * l.ValorProduto, 12, 100) +
                num(l.Valordesc, 12, 100) + num(l.BaseIcmsOP, 12, 100) + num(l.BaseicmsSt, 12, 100) +
                numTexto(l.AliqIcmsSt, 4, 100) + numTexto(l.AliqIcmsOp, 4, 100) + num(l.Valoripi, 12, 100));
    }
}

void GravadorSintegra::grava88Stes()
{
    const auto &t = m_dados.Tipo88stes;
    m_registro = QStringLiteral("88STES");
    m_contadores.Qtde88 += t.tamanho();
    passo(QStringLiteral("Gravando Registro 88 STES"), t.tamanho());
    int feito = 0;
    for (int i : t.ordem()) {
        const Registro88stes &l = t[i];
        avanca(++feito, t.tamanho());
        escreve(QStringLiteral("88STES") + texto(l.Cnpj, 14) +
                formato::data(shell::textoParaData(l.Datainventario)) + texto(l.codprod, 14) +
                num(l.Quantidade, 13, 1000) + num(l.ValorIcmsSt, 12, 100) + num(l.ValoricmsOp, 12, 100) +
                brancos(47));
    }
}

void GravadorSintegra::grava88SemMovimento(const Tabela<Registro88SemMovimento> &t, const QString &tipo,
                                           const QString &passoTexto)
{
    if (t.vazia()) {
        return;
    }
    m_registro = tipo;
    passo(passoTexto, 1);
    const Registro88SemMovimento &l = t[t.ordem().front()];
    avanca(1, 1);
    escreve(tipo + texto(l.CNPJ, 14) + texto(l.Mensagem, 34) + texto(l.Brancos, 73));
}

void GravadorSintegra::grava88Ean()
{
    const auto &t = m_dados.Tipo88EAN;
    if (t.vazia()) {
        return;
    }
    m_registro = QStringLiteral("88EAN");
    passo(QStringLiteral("Gravando Registro 88 (EAN)"), t.tamanho());
    int feito = 0;
    for (int i : t.ordem()) {
        const Registro88EAN &l = t[i];
        avanca(++feito, t.tamanho());
        escreve(QStringLiteral("88EAN") + numTexto(l.Versao, 2, 1) + numTexto(l.CodigoProd, 14, 1) +
                texto(l.Descricao, 53) + texto(l.Unidade, 6) + texto(l.CodigoBarras, 14) +
                texto(l.Brancos, 32));
    }
}

void GravadorSintegra::grava88Dv()
{
    const auto &t = m_dados.Tipo88DV;
    if (t.vazia()) {
        return;
    }
    m_registro = QStringLiteral("88DV");
    passo(QStringLiteral("Gravando Registro 88 (DV)"), t.tamanho());
    int feito = 0;
    for (int i : t.ordem()) {
        const Registro88DV &l = t[i];
        avanca(++feito, t.tamanho());
        escreve(QStringLiteral("88DV") + formato::data(shell::textoParaData(l.Dt_Emissao)) +
                texto(l.Serie, 3) + numTexto(l.NumNf, 6, 1) + numTexto(l.Cupom, 6, 1) +
                formato::data(shell::textoParaData(l.Dt_Movimento)) + numTexto(l.Item, 3, 1) +
                texto(l.CodProd, 14) + numTexto(l.Quantidade, 13, 1) + numTexto(l.COO, 6, 1) +
                texto(l.Dt_GerencialDV, 8) + texto(l.NumSerie, 20) + numTexto(l.CGCCPF, 14, 1) +
                numTexto(l.PrecoUnit, 12, 100) + numTexto(l.VlrBaseICMS, 12, 100) +
                numTexto(l.VlrICMS, 12, 100));
    }
}

void GravadorSintegra::grava90()
{
    const Contadores &c = m_contadores;
    const QString inicio = QStringLiteral("90") + m_dados.CNPJEmpresa + m_dados.InscEmpresa;
    const auto par = [](const char *tipo, int n) { return QLatin1String(tipo) + total8(n); };
    const QString primeira = inicio + par("50", c.Qtde50 + c.QtdeInutilizadas) + par("51", c.Qtde51) +
                             par("53", c.Qtde53) + par("54", c.Qtde54) + par("55", c.Qtde55) +
                             par("60", c.Qtde60) + par("61", c.Qtde61) + par("70", c.Qtde70) +
                             par("74", c.Qtde74);
    const QString segunda = inicio + par("75", c.Qtde75) + par("88", c.Qtde88) + par("99", c.total());
    m_registro = QStringLiteral("90");
    escreve(primeira.leftJustified(125, QLatin1Char(' ')) + QStringLiteral("2"));
    escreve(segunda.leftJustified(125, QLatin1Char(' ')) + QStringLiteral("2"));
}

void PGravaArquivoSintegra(const QString &caminho, GravadorSintegra &gravador)
{
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly)) {
        throw shell::ErroNegocio(
            QStringLiteral("Não foi possível criar o arquivo %1:\r%2").arg(caminho, arquivo.errorString()));
    }
    const auto falha = [&] {
        const QString erro = arquivo.errorString();
        arquivo.cancelWriting();
        throw shell::ErroNegocio(
            QStringLiteral("Não foi possível gravar o arquivo %1:\r%2").arg(caminho, erro));
    };
    try {
        gravador.gera(arquivo);
    } catch (const shell::ErroNegocio &) {
        falha();
    }
    if (!arquivo.commit()) {
        falha();
    }
}

} // namespace sintegra
