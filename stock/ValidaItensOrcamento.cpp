#include "stock/ValidaItensOrcamento.h"
#include "shell/cadastro/NomePorCodigo.h"

#include "printing/ListaCadastroTexto.h"
#include "printing/PrintFast.h"
#include "products/Produto.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "stock/MensagensEstoque.h"

#include <algorithm>

namespace estoque {

using shell::FArredonda;
using shell::FFormataNumero;

namespace {

const QString kTitulo = QStringLiteral("Validação de Ítens do Orçamento");
constexpr int kLarguraDivergencias = 102;

QString parametro(db::Conexao &c, const QString &sql)
{
    const auto r = c.consultar(sql);
    return r.vazio() ? QString() : db::paraTexto(r.primeira().valor(0)).trimmed();
}

QString esquerda(const QString &s, int largura)
{
    return s.trimmed().left(largura).leftJustified(largura, QLatin1Char(' '));
}

QString direita(const QString &s, int largura)
{
    return s.right(largura).rightJustified(largura, QLatin1Char(' '));
}

QString numero(const Decimal &v)
{
    return FFormataNumero(QStringLiteral("###,##0.00"), v).trimmed();
}

} // namespace

ModeloValidaItensOrcamento::ModeloValidaItensOrcamento(db::Conexao &conexao, shell::Sessao sessao,
                                                       const QString &codOrc, const QString &codEmpresa,
                                                       std::vector<ItemOrcImportado> &itens)
    : m_conexao(conexao), m_sessao(std::move(sessao)), m_codOrc(codOrc.left(8)),
      m_codEmpresa(codEmpresa.left(2)), m_itens(itens)
{
    m_regraEstoque = parametro(conexao, QStringLiteral("SELECT VALIDARESTOQUEPDV FROM PARAFAT"));
    m_aberta = parametro(conexao, QStringLiteral("SELECT COALESCE(FORMACONFERENCIA, 0) FROM PARAPDV")) ==
               QLatin1String("1");
    const QString mascara = parametro(conexao, QStringLiteral("SELECT MASCQUANT FROM PARAFAT"));
    const auto ponto = mascara.indexOf(QLatin1Char('.'));
    m_decimais = ponto < 0 ? 0 : int(mascara.size() - ponto - 1);
}

std::optional<ModeloValidaItensOrcamento::ProdutoLido>
ModeloValidaItensOrcamento::localiza(const QString &referencia)
{
    const QString ref = referencia.trimmed().toUpper();
    auto multiplo = [](const db::Linha &l) { return std::max(Decimal(1), l.decimal(u"MULTIPLO")); };
    if (!m_aberta) {
        const auto r = m_conexao.consultar(
            QStringLiteral(
                "SELECT FIRST 1 ORCITEM.CODPROD, ORCITEM.CODGRADE, PRODUTO.MULTIPLO FROM ORCITEM INNER JOIN "
                "PRODUTO ON PRODUTO.CODPROD = ORCITEM.CODPROD WHERE ORCITEM.CODEMPRESA = :PCODEMPRESA AND "
                "ORCITEM.CODORC = :PCODORC AND PRODUTO.REFERENCIA = :PREFERENCIA ORDER BY ORCITEM.ORDEM"),
            {{QStringLiteral("PCODEMPRESA"), m_codEmpresa},
             {QStringLiteral("PCODORC"), m_codOrc},
             {QStringLiteral("PREFERENCIA"), ref}});
        if (r.vazio()) {
            aviso(QStringLiteral("Produto não informado no orçamento!"));
            return std::nullopt;
        }
        return ProdutoLido{r.primeira().texto(u"CODPROD"), r.primeira().texto(u"CODGRADE"),
                           multiplo(r.primeira())};
    }
    // Open checking: a grade's bar code names its grade; a plain reference only a product without grades.
    if (const auto grade = produtos::FGradePorCodBarra(m_conexao, ref))
        return ProdutoLido{grade->codProd, grade->codGrade, std::max(Decimal(1), grade->multiplo)};
    const auto p = produtos::FProdutoPorReferencia(m_conexao, ref);
    if (!p) {
        aviso(QStringLiteral("Produto não encontrado."));
        return std::nullopt;
    }
    if (p->grades > 0) {
        aviso(QStringLiteral("Este produto possui grades: leia o código de barras da grade."));
        return std::nullopt;
    }
    return ProdutoLido{p->codProd, QStringLiteral("0000"), std::max(Decimal(1), p->multiplo)};
}

bool ModeloValidaItensOrcamento::leReferencia(const QString &referencia, Decimal &quantidade)
{
    const auto p = localiza(referencia);
    if (!p)
        return false;
    if (quantidade <= Decimal(0)) {
        quantidade = p->multiplo;
        if (m_aberta) {
            inclui(*p, quantidade);
            quantidade = Decimal(0);
        }
    }
    return true;
}

bool ModeloValidaItensOrcamento::confirmaItem(const QString &referencia, const Decimal &quantidade)
{
    if (quantidade <= Decimal(0)) {
        aviso(QStringLiteral("A quantidade não pode ser menor ou igual a zero!"));
        return false;
    }
    const auto p = localiza(referencia);
    if (!p)
        return false;
    if (!m_aberta && !FValidaEstoque(p->codProd, p->codGrade, quantidade))
        return false;
    inclui(*p, quantidade);
    return true;
}

void ModeloValidaItensOrcamento::inclui(const ProdutoLido &p, const Decimal &quantidade)
{
    auto it = std::find_if(m_itens.begin(), m_itens.end(), [&](const ItemOrcImportado &i) {
        return i.codProd == p.codProd && i.codGrade == p.codGrade;
    });
    if (it == m_itens.end()) {
        ItemOrcImportado novo;
        novo.codProd = p.codProd;
        novo.codGrade = p.codGrade;
        novo.descricao = shell::nomePorCodigo(m_conexao, shell::pesquisaProdutos(), p.codProd);
        m_itens.push_back(std::move(novo));
        it = m_itens.end() - 1;
    }
    it->quantidade += quantidade;
}

Decimal ModeloValidaItensOrcamento::kitsDisponiveis(const QString &codKit, const QString &codGrade)
{
    const auto r = m_conexao.consultar(
        QStringLiteral("SELECT KITPADRAO.QUANTIDADE, COMPPROD.ESTOQUE FROM KITPADRAO LEFT JOIN COMPPROD ON "
                       "COMPPROD.CODPROD = KITPADRAO.CODPROD AND COMPPROD.CODGRADE = :PCODGRADE AND "
                       "COMPPROD.CODEMPRESA = :PCODEMPRESA WHERE KITPADRAO.CODKIT = :PCODPROD"),
        {{QStringLiteral("PCODGRADE"), codGrade},
         {QStringLiteral("PCODEMPRESA"), m_sessao.CodEmpresaAtual},
         {QStringLiteral("PCODPROD"), codKit}});
    std::optional<Decimal> minimo;
    for (const auto &l : r) {
        const Decimal qt = l.decimal(u"QUANTIDADE");
        if (qt <= Decimal(0))
            continue;
        const Decimal kits = l.decimal(u"ESTOQUE") / qt;
        if (!minimo || kits < *minimo)
            minimo = kits;
    }
    return minimo.value_or(Decimal(0));
}

Decimal ModeloValidaItensOrcamento::estoqueDisponivel(const QString &codProd, QString codGrade)
{
    const auto g = produtos::FLeProduto(m_conexao, codProd);
    if (g && g->grade == 2)
        codGrade = QStringLiteral("0000");
    const auto r = m_conexao.consultar(
        QStringLiteral("SELECT ESTOQUEDISPONIVEL, ESTOQUE, QUANTBLOQUEADA FROM COMPPROD WHERE CODEMPRESA = "
                       ":PCODEMPRESA AND CODPROD = :PCODPROD AND CODGRADE = :PCODGRADE"),
        {{QStringLiteral("PCODEMPRESA"), m_sessao.CodEmpresaAtual},
         {QStringLiteral("PCODPROD"), codProd},
         {QStringLiteral("PCODGRADE"), codGrade}});
    if (r.vazio())
        return Decimal(0);
    if (parametro(m_conexao, QStringLiteral("SELECT ESTOQUEEMTRANSITO FROM PARATLM")) == QLatin1String("S"))
        return r.primeira().decimal(u"ESTOQUEDISPONIVEL");
    return r.primeira().decimal(u"ESTOQUE") - r.primeira().decimal(u"QUANTBLOQUEADA");
}

bool ModeloValidaItensOrcamento::FValidaEstoque(const QString &codProd, const QString &codGrade,
                                                const Decimal &quantidade)
{
    if (m_regraEstoque == QLatin1String("N"))
        return true;
    Decimal pedida = quantidade;
    for (const auto &i : m_itens)
        if (i.codProd == codProd && i.codGrade == codGrade)
            pedida += i.quantidade;
    QString codigo = codProd;
    Decimal disponivel(0);
    const bool kit =
        !m_conexao
             .consultar(QStringLiteral("SELECT FIRST 1 CODPROD FROM KITPADRAO WHERE CODKIT = :PCODPROD"),
                        {{QStringLiteral("PCODPROD"), codProd}})
             .vazio();
    if (kit) {
        disponivel = kitsDisponiveis(codProd, codGrade);
    } else {
        if (const auto p = produtos::FLeProduto(m_conexao, codProd)) {
            const QString baixa = p->codProdBaixa.trimmed();
            if (!baixa.isEmpty()) {
                const Decimal fator = p->fatorConvBaixa;
                if (!fator.zero()) {
                    codigo = baixa;
                    pedida = p->multDivBaixa == QLatin1String("M") ? pedida * fator : pedida / fator;
                } else {
                    mensagens.push_back(
                        {shell::TipoMensagem::Erro,
                         QStringLiteral(
                             "ATENÇÃO: você colocou um produto para dar baixa em outro, mas,\rnão informou o "
                             "fator de conversão. O sistema dará a baixa no produto PRINCIPAL"),
                         kTitulo});
                }
            }
            if (p->tipoProd == QLatin1String("S"))
                return true;
        }
        disponivel = estoqueDisponivel(codigo, codGrade);
    }
    if (FArredonda(m_decimais, disponivel) >= FArredonda(m_decimais, pedida))
        return true;
    if (codigo.startsWith(QLatin1Char('P')) || codigo.startsWith(QLatin1Char('S')))
        return true;
    aviso(estoque::kMsgSemEstoqueProduto);
    return m_regraEstoque != QLatin1String("S");
}

QString ModeloValidaItensOrcamento::linhaDivergencia(const QString &codProd, const Decimal &orcado,
                                                     const Decimal &conferido)
{
    const auto p = produtos::FLeProduto(m_conexao, codProd);
    const QString referencia = p ? p->referencia : QString();
    const QString descricao = p ? p->descricao : QString();
    return esquerda(codProd, 7) + esquerda(referencia, 10) + direita(numero(orcado), 10) +
           direita(numero(conferido), 10) + direita(numero(orcado - conferido), 11) + QStringLiteral("   ") +
           esquerda(descricao, 50);
}

bool ModeloValidaItensOrcamento::confere()
{
    m_divergencias.clear();
    const auto orcados = m_conexao.consultar(
        QStringLiteral("SELECT CODPROD, CODGRADE, COALESCE(QUANTIDADE, 0) AS QUANTIDADE FROM ORCITEM WHERE "
                       "CODEMPRESA = :PCODEMPRESA AND CODORC = :PCODORC ORDER BY ORDEM"),
        {{QStringLiteral("PCODEMPRESA"), m_codEmpresa}, {QStringLiteral("PCODORC"), m_codOrc}});
    auto conferido = [&](const QString &codProd, const QString &codGrade) -> const ItemOrcImportado * {
        for (const auto &i : m_itens)
            if (i.codProd == codProd && i.codGrade == codGrade)
                return &i;
        return nullptr;
    };
    if (!m_aberta) {
        for (const auto &o : orcados) {
            if (!conferido(o.texto(u"CODPROD"), o.texto(u"CODGRADE"))) {
                aviso(QStringLiteral("O produto \"%1\" não foi encontrado na validação!")
                          .arg(o.texto(u"CODPROD")));
                return false;
            }
        }
        return true;
    }
    for (const auto &i : m_itens) {
        Decimal orcado(0);
        for (const auto &o : orcados)
            if (o.texto(u"CODPROD") == i.codProd && o.texto(u"CODGRADE") == i.codGrade)
                orcado += o.decimal(u"QUANTIDADE");
        if (orcado != i.quantidade)
            m_divergencias << linhaDivergencia(i.codProd, orcado, i.quantidade);
    }
    for (const auto &o : orcados)
        if (!conferido(o.texto(u"CODPROD"), o.texto(u"CODGRADE")))
            m_divergencias << linhaDivergencia(o.texto(u"CODPROD"), o.decimal(u"QUANTIDADE"), Decimal(0));
    return m_divergencias.isEmpty();
}

QString ModeloValidaItensOrcamento::perguntaDivergencias()
{
    return QStringLiteral("Importação não permitida.\rExistem divergências entre os produtos "
                          "informados no orçamento e na conferência.\rDeseja imprimir as "
                          "divergências?");
}

QString ModeloValidaItensOrcamento::titulo()
{
    return kTitulo;
}

void ModeloValidaItensOrcamento::aviso(const QString &texto)
{
    mensagens.push_back({shell::TipoMensagem::Aviso, texto, kTitulo});
}

void ModeloValidaItensOrcamento::PPreparaDivergencias(impressao::TPrintFast &pf, const QString &nomeEmpresa,
                                                      const QString &tituloSistema) const
{
    impressao::PCabecalhoLista(
        pf, kLarguraDivergencias, QStringLiteral("  DIVERGÊNCIAS AO IMPORTAR ORÇAMENTO (%1)").arg(m_codOrc),
        nomeEmpresa, tituloSistema,
        QStringLiteral("Código,000;Referência,007;Qtde Orc.,018;Qtde Dig.,028;Diferença,039; Descrição,050"));
}

void ModeloValidaItensOrcamento::PEscreveDivergencias(impressao::TPrintFast &pf) const
{
    const QString regua(kLarguraDivergencias, QLatin1Char('-'));
    for (const QString &l : m_divergencias)
        pf.PEscreve(l, 0, true);
    pf.PEscreve(regua, 0, true);
    pf.PEscreve(QStringLiteral("Obs: Quando a quantidade do orçamento (Qtde Orc) for igual a zero (0) o item "
                               "não consta no orçamento."),
                0, true);
    pf.PEscreve(regua, 0, true);
}

} // namespace estoque
