#include "purchases/entrada/GradesItem.h"

#include "products/GradesEntrada.h"
#include "products/Produto.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/MensagensSeries.h"
#include "shell/db/Transacoes.h"
#include "shell/estoque/MvGeral.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace compras {

using shell::TipoMensagem;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

std::optional<Decimal> numero(QString t)
{
    t.remove(u'.');
    return shell::FLeNumeroDigitado(t.trimmed());
}

// "code - description" lines: the code is the text before " - ".
QString descricaoDaLinha(const QString &l)
{
    return l.section(QStringLiteral(" - "), 1).trimmed();
}

} // namespace

ParametrosGrade FParametrosGrade(db::Conexao &conexao)
{
    ParametrosGrade p;
    p.decimais = std::max(2, shell::FValorParametro(conexao, "PARAFAT", "DECIMAISQTDEENT").trimmed().toInt());
    p.prodNaoCadOC = shell::FValorParametro(conexao, "PARAFAT", "PRODNAOCADOC").trimmed().toInt();
    p.confGradeEntNf =
        shell::FValorParametro(conexao, "PARAFAT", "CONFGRADEENTNF").trimmed() == QLatin1String("1");
    p.percTolerancia = shell::FValorDigitado(shell::FValorParametro(conexao, "PARAFAT", "PERCTOLQTDEOC"));
    p.bloqueiaMaior =
        shell::FValorParametro(conexao, "PARAFAT", "BLOQUEIAENTQUANTMAIOROC").trimmed() == QLatin1String("S");
    return p;
}

shell::Recusa FConfereQuantidadeOC(const Decimal &q, const Decimal &qtdeOc, const ParametrosGrade &p,
                                   std::optional<Decimal> &substituto)
{
    substituto.reset();
    const Decimal r = shell::FArredonda(p.decimais, qtdeOc);
    const Decimal margem = p.percTolerancia * qtdeOc / Decimal(100);
    if (q > r && p.bloqueiaMaior)
        return shell::Recusa::de(S(kMsgNfMaiorOC));
    if (q > r && !p.percTolerancia.zero() && q > qtdeOc + margem) {
        substituto = qtdeOc;
        return shell::Recusa::de(S(kMsgGradeMaiorTolerancia));
    }
    if (q < r && !p.percTolerancia.zero() && q < qtdeOc - margem) {
        substituto = qtdeOc;
        return shell::Recusa::de(S(kMsgNfMenorTolerancia));
    }
    return {};
}

LancamentoGrades::LancamentoGrades(db::Conexao &conexao, shell::Sessao sessao, ArgumentosGrade args,
                                   QStringList listaGrades, ParametrosGrade parametros)
    : m_cx(conexao), m_sessao(std::move(sessao)), m_args(std::move(args)), m_p(parametros)
{
    m_p.decimais = std::max(2, m_p.decimais);
    if (const auto prod = produtos::FRegistroProduto(m_cx, produtos::ChaveProduto::Codigo,
                                                     FCodigoPreenchido(m_args.codProd, 6))) {
        m_tipoGrade = prod->inteiro(u"GRADE");
        m_produto =
            prod->texto(u"CODPROD").trimmed() + QStringLiteral(" - ") + prod->texto(u"DESCRICAO").trimmed();
        m_gradesProduto = produtos::FGradesDoProduto(m_cx, FCodigoPreenchido(m_args.codProd, 6));
        for (QString &g : m_gradesProduto)
            g = g.trimmed();
    }
    prepara(listaGrades);
}

QString LancamentoGrades::formata(const Decimal &q) const
{
    return q.arredondado(m_p.decimais).texto(m_p.decimais, QLatin1Char(','));
}

void LancamentoGrades::prepara(const QStringList &listaEntrada)
{
    QStringList lista = listaEntrada;
    if (m_tipoGrade <= 0) {
        m_modo = Modo::SemGrade;
        return;
    }
    if (m_p.confGradeEntNf && m_tipoGrade == 3) {
        lista.clear();
        for (const QString &g : m_gradesProduto)
            lista << g + u'#' + zero();
    }
    if (m_tipoGrade != 3 || !lista.isEmpty()) {
        m_modo = Modo::Grade;
        montaGrade(lista);
        foco = QStringLiteral("GridGrade");
    } else {
        m_modo = Modo::SubGrade;
        montaSub();
        foco = QStringLiteral("Lista1");
    }
}

std::optional<Decimal> LancamentoGrades::qtdeOc(const QString &grade)
{
    if (!temOrdem())
        return std::nullopt;
    const db::Resultado r = m_cx.consultar(
        QStringLiteral(
            "SELECT QUANTIDADE FROM OCITENS WHERE CODEMPRESA = :E AND NUMEROOC = :O AND CODITEM = :P "
            "AND CODGRADE = :G"),
        {{QStringLiteral("E"), m_sessao.CodEmpresaAtual},
         {QStringLiteral("O"), m_args.numeroOc.trimmed()},
         {QStringLiteral("P"), FCodigoPreenchido(m_args.codProd, 6)},
         {QStringLiteral("G"), grade}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().decimal(u"QUANTIDADE");
}

void LancamentoGrades::montaGrade(const QStringList &lista)
{
    m_linhas.clear();
    m_totalOc = Decimal();
    m_totalEstoque = Decimal();
    const QStringList descricoes =
        produtos::FItensGradeEntrada(m_cx, FCodigoPreenchido(m_args.codProd, 6), m_tipoGrade);
    for (int i = 0; i < m_gradesProduto.size(); ++i) {
        const QString g = m_gradesProduto[i];
        if (m_tipoGrade == 3 && !lista.isEmpty() &&
            std::none_of(lista.begin(), lista.end(),
                         [&](const QString &l) { return l.startsWith(g + u'#'); }))
            continue;
        LinhaGrade l;
        l.codGrade = g;
        l.descricao = descricoes.value(i, g);
        l.qtde = zero();
        if (temOrdem()) {
            l.qtdeOc = qtdeOc(g);
            if (!l.qtdeOc && m_p.prodNaoCadOC == 2)
                continue;
            if (l.qtdeOc) {
                l.qtde = formata(*l.qtdeOc);
                m_totalOc += *l.qtdeOc;
            }
            const db::Resultado gravado = m_cx.consultar(
                QStringLiteral(
                    "SELECT QUANTIDADE FROM NFENTRI WHERE CODEMPRESA = :E AND CODGRADE = :G AND CODPROD = :P "
                    "AND NUMERONF = :N AND CODFORNEC = :F"),
                {{QStringLiteral("E"), m_sessao.CodEmpresaAtual},
                 {QStringLiteral("G"), g},
                 {QStringLiteral("P"), FCodigoPreenchido(m_args.codProd, 6)},
                 {QStringLiteral("N"), m_args.numeroNf.trimmed()},
                 {QStringLiteral("F"), FCodigoPreenchido(m_args.codFornec, 6)}});
            l.gravadaNaOc = l.qtdeOc && !gravado.vazio();
            if (!gravado.vazio() && !(gravado.primeira().decimal(u"QUANTIDADE").zero() && !m_args.alteracao))
                l.qtde = formata(gravado.primeira().decimal(u"QUANTIDADE"));
        }
        l.estoque = zero();
        const db::Resultado est = m_cx.consultar(
            QStringLiteral(
                "SELECT ESTOQUE FROM COMPPROD WHERE CODEMPRESA = :E AND CODPROD = :P AND CODGRADE = :G"),
            {{QStringLiteral("E"), m_sessao.CodEmpresaAtual},
             {QStringLiteral("P"), FCodigoPreenchido(m_args.codProd, 6)},
             {QStringLiteral("G"), g}});
        if (!est.vazio()) {
            l.valorEstoque = est.primeira().decimal(u"ESTOQUE");
            l.estoque = formata(l.valorEstoque);
            m_totalEstoque += l.valorEstoque;
        }
        for (const QString &item : lista)
            if (item.left(4) == g) {
                const Decimal q = numero(item.section(u'#', 1)).value_or(Decimal());
                if (q > Decimal())
                    l.qtde = formata(q);
            }
        m_linhas.push_back(std::move(l));
    }
    linha = 0;
}

void LancamentoGrades::defineQtde(int l, const QString &texto)
{
    if (l >= 0 && l < int(m_linhas.size()))
        m_linhas[std::size_t(l)].qtde = texto;
}

Decimal LancamentoGrades::somaQtdes() const
{
    Decimal t;
    for (const LinhaGrade &l : m_linhas)
        t += numero(l.qtde).value_or(Decimal());
    return t;
}

QString LancamentoGrades::totalLancar() const
{
    return m_args.quantidade > Decimal() ? formata(m_args.quantidade) : QString();
}

QString LancamentoGrades::totalLancado() const
{
    const Decimal t = somaQtdes();
    return t.zero() && m_modo == Modo::Grade ? formata(m_totalOc) : formata(t);
}

QString LancamentoGrades::totalEstoque() const
{
    return formata(m_totalEstoque);
}

shell::Recusa LancamentoGrades::enterQtde(int l, std::vector<shell::Aviso> &avisos)
{
    linha = l;
    foco = QStringLiteral("GridGrade");
    LinhaGrade &x = m_linhas[std::size_t(l)];
    const std::optional<Decimal> q = numero(x.qtde);
    if (!q) {
        x.qtde = zero();
        return shell::Recusa::de(S(kMsgValorInvalido), QStringLiteral("GridGrade"));
    }
    x.qtde = formata(*q);
    if (*q < Decimal()) {
        x.qtde = zero();
        return shell::Recusa::de(S(kMsgQtdeNegativa), QStringLiteral("GridGrade"));
    }
    if (shell::Recusa r = shell::FValidaFracionado(m_cx, FCodigoPreenchido(m_args.codProd, 6), x.qtde)) {
        x.qtde = zero();
        r.campo = QStringLiteral("GridGrade");
        return r;
    }
    if (temOrdem() && *q > Decimal()) {
        if (!x.qtdeOc) {
            if (m_p.prodNaoCadOC == 1)
                avisos.push_back({TipoMensagem::Aviso, S(kMsgGradeForaOC)});
        } else {
            std::optional<Decimal> substituto;
            if (shell::Recusa r = FConfereQuantidadeOC(*q, *x.qtdeOc, m_p, substituto)) {
                if (substituto)
                    x.qtde = formata(*substituto);
                r.campo = QStringLiteral("GridGrade");
                return r;
            }
        }
    }
    if (l + 1 < int(m_linhas.size()))
        linha = l + 1;
    else
        foco = QStringLiteral("BtOk");
    return {};
}

shell::Recusa LancamentoGrades::btOkClick(QStringList &lista)
{
    if (m_modo != Modo::Grade)
        return shell::Recusa::semTexto(QString());
    if (m_args.quantidade > Decimal() &&
        shell::FArredonda(m_p.decimais, somaQtdes()) != shell::FArredonda(m_p.decimais, m_args.quantidade)) {
        foco = QStringLiteral("GridGrade");
        return shell::Recusa::de(S(kMsgTotalLancadoDifere), QStringLiteral("GridGrade"));
    }
    for (int i = 0; i < int(m_linhas.size()); ++i)
        if (shell::Recusa r = shell::FValidaFracionado(m_cx, FCodigoPreenchido(m_args.codProd, 6),
                                                       m_linhas[std::size_t(i)].qtde)) {
            m_linhas[std::size_t(i)].qtde = zero();
            linha = i;
            foco = QStringLiteral("GridGrade");
            r.campo = QStringLiteral("GridGrade");
            return r;
        }
    QStringList nova;
    for (const LinhaGrade &l : m_linhas) {
        const Decimal q = numero(l.qtde).value_or(Decimal());
        const QString texto = formata(q);
        // An order grade the entry stored keeps its line at zero; any other zero grade is left out, and the
        // item save reverses what it had stored.
        if (l.gravadaNaOc || q > Decimal())
            nova << l.codGrade + u'#' + texto;
    }
    lista = nova;
    return {};
}

void LancamentoGrades::btLimparClick()
{
    for (LinhaGrade &l : m_linhas)
        l.qtde = zero();
}

void LancamentoGrades::montaSub()
{
    inicial.clear();
    final_.clear();
    selecionadas.clear();
    for (int d = 1; d <= 2; ++d)
        for (const QString &l :
             produtos::FSubgradesDoProduto(m_cx, FCodigoPreenchido(m_args.codProd, 6), d)) {
            // "description - code" from the products' list, shown "code - description".
            const int i = int(l.lastIndexOf(QStringLiteral(" - ")));
            (d == 1 ? inicial : final_) << l.mid(i + 3) + QStringLiteral(" - ") + l.left(i);
        }
    inicial.sort();
    final_.sort();
}

void LancamentoGrades::escolheInicial(int i)
{
    if (i < 0 || i >= inicial.size())
        return;
    m_cod1 = inicial[i].left(2);
    m_desc1 = descricaoDaLinha(inicial[i]);
    resultado = m_cod1 + m_cod2 + QStringLiteral(" - ") + m_desc1 + u' ' + m_desc2;
    foco = QStringLiteral("Lista2");
}

void LancamentoGrades::escolheFinal(int i)
{
    if (i < 0 || i >= final_.size())
        return;
    m_cod2 = final_[i].left(2);
    m_desc2 = descricaoDaLinha(final_[i]);
    resultado = m_cod1 + m_cod2 + QStringLiteral(" - ") + m_desc1 + u' ' + m_desc2;
    foco = QStringLiteral("Resultado");
}

bool LancamentoGrades::gradeDoProduto(const QString &grade) const
{
    return m_gradesProduto.contains(grade);
}

shell::Recusa LancamentoGrades::resultadoExit(std::vector<shell::Aviso> &avisos)
{
    const QString cod = resultado.left(4).trimmed();
    const auto limpa = [&](const QString &msg) {
        resultado.clear();
        m_cod1.clear();
        m_cod2.clear();
        m_desc1.clear();
        m_desc2.clear();
        return shell::Recusa::de(msg, QStringLiteral("Resultado"));
    };
    const auto linhaDe = [](const QStringList &lista, const QString &c) {
        for (const QString &l : lista)
            if (l.startsWith(c))
                return l;
        return QString();
    };
    const QString l1 = cod.size() == 4 ? linhaDe(inicial, cod.left(2)) : QString();
    const QString l2 = cod.size() == 4 ? linhaDe(final_, cod.mid(2, 2)) : QString();
    if (l1.isEmpty() || l2.isEmpty())
        return limpa(S(kMsgGradeInvalida));
    m_cod1 = cod.left(2);
    m_cod2 = cod.mid(2, 2);
    m_desc1 = descricaoDaLinha(l1);
    m_desc2 = descricaoDaLinha(l2);
    resultado = cod + QStringLiteral(" - ") + m_desc1 + u' ' + m_desc2;
    if (std::any_of(selecionadas.begin(), selecionadas.end(),
                    [&](const QString &s) { return s.left(4) == cod; }))
        return limpa(S(kMsgGradeJaSelecionada));
    if (!gradeDoProduto(cod))
        return limpa(S(kMsgGradeNaoCadastradaProduto) + m_produto + u'.');
    const auto oc = qtdeOc(cod);
    if (temOrdem() && !oc)
        avisos.push_back({TipoMensagem::Aviso, S(kMsgGradeForaOC)});
    quantidadeSub = oc ? formata(*oc) : zero();
    foco = QStringLiteral("Quantidade");
    return {};
}

shell::Recusa LancamentoGrades::adicionaSub(std::vector<shell::Aviso> &avisos)
{
    const QString cod = resultado.left(4).trimmed();
    if (resultado.trimmed().isEmpty())
        return shell::Recusa::de(S(kMsgGradeBranco), QStringLiteral("Resultado"));
    const Decimal q = numero(quantidadeSub).value_or(Decimal());
    if (!(q > Decimal()))
        return shell::Recusa::de(S(kMsgQtdeGradeZero), QStringLiteral("Quantidade"));
    const auto limpa = [&](const QString &msg) {
        resultado.clear();
        quantidadeSub.clear();
        return shell::Recusa::de(msg, QStringLiteral("Resultado"));
    };
    if (!gradeDoProduto(cod))
        return limpa(S(kMsgGradeNaoCadastradaProduto) + m_produto + u'.');
    if (std::any_of(selecionadas.begin(), selecionadas.end(),
                    [&](const QString &s) { return s.left(4) == cod; }))
        return limpa(S(kMsgGradeJaSelecionada));
    if (temOrdem()) {
        const auto oc = qtdeOc(cod);
        if (!oc) {
            if (m_p.prodNaoCadOC == 2)
                return limpa(S(kMsgGradeForaOC));
            avisos.push_back({TipoMensagem::Aviso, S(kMsgGradeForaOC)});
        } else {
            std::optional<Decimal> substituto;
            if (shell::Recusa r = FConfereQuantidadeOC(q, *oc, m_p, substituto)) {
                if (substituto)
                    quantidadeSub = formata(*substituto);
                r.campo = QStringLiteral("Quantidade");
                return r;
            }
        }
    }
    selecionadas << resultado + QStringLiteral(" [") + formata(q) + u']';
    resultado.clear();
    quantidadeSub.clear();
    m_cod1.clear();
    m_cod2.clear();
    m_desc1.clear();
    m_desc2.clear();
    foco = QStringLiteral("Resultado");
    return {};
}

void LancamentoGrades::removeSub(int i)
{
    if (i >= 0 && i < selecionadas.size())
        selecionadas.removeAt(i);
}

QString LancamentoGrades::totalSubLancado() const
{
    Decimal t;
    for (const QString &s : selecionadas) {
        const int a = int(s.lastIndexOf(u'['));
        t += numero(s.mid(a + 1, s.size() - a - 2)).value_or(Decimal());
    }
    return formata(t);
}

void LancamentoGrades::btCancelSub()
{
    resultado.clear();
    quantidadeSub.clear();
    selecionadas.clear();
    m_cod1.clear();
    m_cod2.clear();
    foco = QStringLiteral("Resultado");
}

shell::Recusa LancamentoGrades::btOkSub()
{
    if (selecionadas.isEmpty()) {
        btCancelSub();
        return shell::Recusa::de(S(kMsgEscolhaGrade), QStringLiteral("Resultado"));
    }
    QStringList lista;
    for (const QString &s : selecionadas) {
        const int a = int(s.lastIndexOf(u'['));
        lista << s.left(4) + u'#' + s.mid(a + 1, s.size() - a - 2);
    }
    m_modo = Modo::Grade;
    montaGrade(lista);
    foco = QStringLiteral("BtOk");
    return {};
}

} // namespace compras
