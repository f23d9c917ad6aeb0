#include "stock/ImportaOrcamento.h"
#include "orders/Pedidos.h"
#include "shell/cadastro/NomePorCodigo.h"

#include "registers/AcessoCadastros.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace estoque {

using shell::FArredonda;
using shell::FFormataNumero;
using shell::FZeroEsquerda;

namespace {

const QString kTituloPesquisa = QStringLiteral("Pesquisa de Orçamento");
const QString kTitulo = QStringLiteral("Importação de Orçamento");

// A column of a one-row parameter table; empty when the table has no row.
QString parametro(db::Conexao &c, const QString &sql)
{
    const auto r = c.consultar(sql);
    return r.vazio() ? QString() : db::paraTexto(r.primeira().valor(0)).trimmed();
}

Decimal r2(const Decimal &v)
{
    return FArredonda(2, v);
}

shell::Aviso aviso(const QString &titulo, const QString &texto)
{
    return {shell::TipoMensagem::Aviso, texto, titulo};
}

} // namespace

// ---- Quote search ----

void PCompletaPeriodoPesqOrc(FiltroPesqOrc &filtro, const QDate &hoje)
{
    if (!filtro.dataIni.isValid())
        filtro.dataIni = hoje.addDays(-1);
    if (!filtro.dataFim.isValid())
        filtro.dataFim = hoje;
}

std::vector<LinhaPesqOrc> FPesquisaOrcamentos(db::Conexao &conexao, const FiltroPesqOrc &filtro)
{
    QString sql = QStringLiteral(
        "SELECT ORCCABE.CODEMPRESA, ORCCABE.CODORC, ORCCABE.DATAORCAMENTO, ORCCABE.TOTALORCAMENTO, "
        "ORCCABE.CONTATO, ORCCABE.VENDATROCA, CLIENTE.NOME AS NOMECLIENTE FROM ORCCABE "
        "INNER JOIN CLIENTE ON CLIENTE.CODCLIENTE = ORCCABE.CODCLIENTE "
        "WHERE ORCCABE.DATAORCAMENTO BETWEEN :PDTINI AND :PDTFIM "
        "AND (ORCCABE.CODIGOFEED IS NULL OR ORCCABE.CODIGOFEED = '') "
        "AND (CAST(:PCODCLIENTE AS VARCHAR(8)) = '' OR ORCCABE.CODCLIENTE = :PCODCLIENTE) "
        "AND (CAST(:PCODEMPRESA AS VARCHAR(2)) = '' OR ORCCABE.CODEMPRESA = :PCODEMPRESA) "
        "ORDER BY ORCCABE.CODORC DESC");
    const auto r = conexao.consultar(sql, {{QStringLiteral("PDTINI"), filtro.dataIni},
                                           {QStringLiteral("PDTFIM"), filtro.dataFim},
                                           {QStringLiteral("PCODCLIENTE"), filtro.codCliente.trimmed()},
                                           {QStringLiteral("PCODEMPRESA"), filtro.codEmpresa.trimmed()}});
    std::vector<LinhaPesqOrc> linhas;
    for (const auto &l : r) {
        // An exchange part belongs to another quote; the ones after it are still listed.
        if (l.texto(u"VENDATROCA") == QLatin1String("T"))
            continue;
        linhas.push_back({l.texto(u"CODEMPRESA"), l.texto(u"CODORC"), l.data(u"DATAORCAMENTO"),
                          l.decimal(u"TOTALORCAMENTO"), l.texto(u"NOMECLIENTE"), l.texto(u"CONTATO")});
    }
    return linhas;
}

QString FMensagemSemOrcamentos(const FiltroPesqOrc &filtro)
{
    if (filtro.codEmpresa.trimmed().isEmpty())
        return QStringLiteral("Não há registros no período especificado.");
    return QStringLiteral("Não há registro(s) para empresa %1 no período de %2 até %3.")
        .arg(filtro.codEmpresa.trimmed(), filtro.dataIni.toString(QStringLiteral("dd/MM/yyyy")),
             filtro.dataFim.toString(QStringLiteral("dd/MM/yyyy")));
}

ClientePesqOrc FClientePesqOrc(db::Conexao &conexao, const QString &digitado)
{
    ClientePesqOrc c;
    c.codCliente = FZeroEsquerda(digitado.trimmed(), 8);
    const auto nome = shell::nomeCadastrado(conexao, shell::pesquisaClientes(), c.codCliente);
    if (!nome) {
        const shell::Aviso a = aviso(kTituloPesquisa, shell::kMsgClienteNaoCadastrado);
        c.recusa = shell::Recusa::de(a.texto, {}, a.tipo).comTitulo(a.titulo);
        return c;
    }
    c.encontrado = true;
    c.nome = *nome;
    return c;
}

// ---- Quote import ----

ModeloImpOrcam::ModeloImpOrcam(db::Conexao &conexao, shell::Sessao sessao, Origem origem, QString codPedido)
    : m_conexao(conexao), m_sessao(std::move(sessao)), m_origem(origem), m_codPedido(std::move(codPedido)),
      m_codEmpresa(m_sessao.CodEmpresaAtual)
{
}

bool ModeloImpOrcam::recusa(const QString &texto, bool esvazia)
{
    mensagens.push_back(aviso(kTitulo, texto));
    if (esvazia) {
        m_codOrc.clear();
        m_cabecalho = {};
    }
    return false;
}

bool ModeloImpOrcam::validaEmpresa(const QString &digitado)
{
    const QString t = digitado.trimmed();
    if (t.isEmpty()) {
        m_codEmpresa.clear();
        return true;
    }
    const QString cod = FZeroEsquerda(t, 2);
    if (m_conexao
            .consultar(QStringLiteral("SELECT 1 AS X FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"),
                       {{QStringLiteral("PCODEMPRESA"), cod}})
            .vazio()) {
        m_codEmpresa.clear();
        mensagens.push_back(aviso(kTitulo, shell::kMsgEmpresaNaoCadastrada));
        return false;
    }
    m_codEmpresa = cod;
    return true;
}

bool ModeloImpOrcam::validaOrcamento(const QString &digitado)
{
    m_cabecalho = {};
    m_codOrc = digitado.trimmed();
    if (m_codOrc.isEmpty())
        return recusa(QStringLiteral("Código do orçamento não pode ficar em branco!"));
    m_codOrc = FZeroEsquerda(m_codOrc, 8);
    const db::ListaParametros chave = {{QStringLiteral("PCODEMPRESA"), m_codEmpresa},
                                       {QStringLiteral("PCODORC"), m_codOrc}};
    const auto r = m_conexao.consultar(
        QStringLiteral(
            "SELECT ORCCABE.CODIGOFEED, ORCCABE.DATAORCAMENTO, ORCCABE.TOTALORCAMENTO, ORCCABE.CODPRAZO, "
            "ORCCABE.CODPRAZO2, ORCCABE.VENDATROCA, ORCCABE.ORCVENDATROCA, ORCCABE.CANCELADO, "
            "CLIENTE.CLIBLOQUEADO, CLIENTE.NOME AS NOMECLIENTE FROM ORCCABE "
            "INNER JOIN CLIENTE ON CLIENTE.CODCLIENTE = ORCCABE.CODCLIENTE "
            "WHERE ORCCABE.CODEMPRESA = :PCODEMPRESA AND ORCCABE.CODORC = :PCODORC"),
        chave);
    if (r.vazio())
        return recusa(QStringLiteral("Orçamento não localizado!"));
    const auto &o = r.primeira();
    const QString codigoFeed = o.texto(u"CODIGOFEED").trimmed();
    if (o.texto(u"CANCELADO") == QLatin1String("S"))
        return recusa(QStringLiteral("Orçamento cancelado. Não será possível importar!"));
    if (parametro(m_conexao, QStringLiteral("SELECT IMPORTAORCAMENTOFAT FROM PARATLM")) ==
            QLatin1String("S") &&
        codigoFeed.isEmpty())
        return recusa(QStringLiteral("Não é possível importar um orçamento não faturado. Passe-o na \r       "
                                     "rotina OSTAVAN -> CAIXA DE RECEBIMENTOS SIMPLES."));
    if (o.texto(u"VENDATROCA") == QLatin1String("T"))
        return recusa(
            QStringLiteral("Este orçamento é de troca, fazendo parte do orçamento de número %1 e não "
                           "pode ser importado diretamente.")
                .arg(o.texto(u"ORCVENDATROCA")));
    if (o.texto(u"CLIBLOQUEADO") == QLatin1String("S") &&
        parametro(m_conexao, QStringLiteral("SELECT UTILIZACODFEEDNFS FROM PARATLM")) != QLatin1String("S") &&
        codigoFeed != QLatin1String("0002")) {
        const auto prazos =
            cadastros::FVendaDasCondicoes(m_conexao, o.texto(u"CODPRAZO"), o.texto(u"CODPRAZO2"));
        const bool restrito =
            std::any_of(prazos.begin(), prazos.end(), [](const cadastros::VendaDaCondicao &p) {
                return p.tipoVenda != 0 && p.tipoVenda != 3 && p.utilizaConvenio != QLatin1String("S");
            });
        if (restrito)
            return recusa(
                QStringLiteral("Não é possível importar orçamentos para clientes bloqueados cujo prazo de "
                               "pagamento \rseja diferente de à vista, financeira ou convênio."));
    }
    if (m_origem == Origem::PDV &&
        (parametro(m_conexao, QStringLiteral("SELECT NUMPDVIGUALORC FROM PARAFAT")) == QLatin1String("S") ||
         parametro(m_conexao, QStringLiteral("SELECT NUMERARPDVAUTO FROM PARAFAT")) != QLatin1String("S")) &&
        pedidos::FExiste(m_conexao, pedidos::Tabela::Cabecalho,
                         {m_sessao.CodEmpresaAtual, QStringLiteral("55"), m_codOrc}))
        return recusa(
            QStringLiteral("Este orçamento não poderá ser importado!\rO PDV está configurado para \"o número "
                           "do PDV ser igual ao do orçamento\",\re já existe um PDV com este número."),
            false);
    if (importadoAntes())
        return recusa(QStringLiteral("Este orçamento já foi importado!"));

    m_cabecalho.nomeCliente = o.texto(u"NOMECLIENTE");
    m_cabecalho.dataOrcamento = o.data(u"DATAORCAMENTO");
    m_cabecalho.totalOrcamento = o.decimal(u"TOTALORCAMENTO");
    m_cabecalho.codPrazo = o.texto(u"CODPRAZO");
    m_cabecalho.numeroItens = int(
        m_conexao
            .consultar(QStringLiteral(
                           "SELECT COUNT(*) AS N FROM ORCITEM WHERE CODEMPRESA = :PCODEMPRESA AND CODORC = "
                           ":PCODORC"),
                       chave)
            .primeira()
            .inteiro(u"N"));
    const auto grupos = m_conexao.consultar(
        QStringLiteral(
            "SELECT DISTINCT GRUPROD.DESCRICAO FROM ORCITEM INNER JOIN PRODUTO ON PRODUTO.CODPROD = "
            "ORCITEM.CODPROD INNER JOIN GRUPROD ON GRUPROD.CODGRUPO = PRODUTO.CODGRUPO WHERE "
            "ORCITEM.CODEMPRESA = :PCODEMPRESA AND ORCITEM.CODORC = :PCODORC AND PRODUTO.CODGRUPO <> ''"),
        chave);
    for (const auto &g : grupos)
        m_cabecalho.grupos += g.texto(u"DESCRICAO").trimmed() + QLatin1Char(';');

    if (parametro(m_conexao, QStringLiteral("SELECT BLOQIMPORCINV FROM PARAFAT")) == QLatin1String("S")) {
        const QStringList faltam = FEstoqueInsuficiente();
        if (!faltam.isEmpty())
            return recusa(
                QStringLiteral("Este orçamento não pode ser importado, pois os seguintes produtos não "
                               "possuem estoque suficiente:\r") +
                faltam.join(QStringLiteral(", ")) + QLatin1Char('.'));
    }
    if (parametro(m_conexao, QStringLiteral("SELECT BLOQUEIAPRODUTOSAVULSOS FROM PARAPDV")) ==
        QLatin1String("S")) {
        const auto itens = m_conexao.consultar(
            QStringLiteral(
                "SELECT CODPROD FROM ORCITEM WHERE CODEMPRESA = :PCODEMPRESA AND CODORC = :PCODORC"),
            chave);
        const bool avulso = std::any_of(itens.begin(), itens.end(), [](const db::Linha &l) {
            const QString cod = l.texto(u"CODPROD");
            return cod.isEmpty() || !cod.at(0).isDigit();
        });
        if (avulso)
            return recusa(QStringLiteral("Este orçamento possui produtos avulsos e não será importado."),
                          false);
    }
    if (parametro(m_conexao, QStringLiteral("SELECT BLOQUEIAITENSSEMCUSTO FROM PARAPDV")) ==
        QLatin1String("S")) {
        const auto semCusto = m_conexao.consultar(
            QStringLiteral(
                "SELECT ORCITEM.CODPROD, PRODUTO.DESCRICAO FROM ORCITEM INNER JOIN PRODUTO ON "
                "PRODUTO.CODPROD = ORCITEM.CODPROD WHERE ORCITEM.CODEMPRESA = :PCODEMPRESA AND "
                "ORCITEM.CODORC = :PCODORC AND ((NOT EXISTS (SELECT 1 FROM COMPPROD WHERE "
                "COMPPROD.CODPROD = ORCITEM.CODPROD)) OR (EXISTS (SELECT 1 FROM COMPPROD WHERE "
                "COMPPROD.CODPROD = ORCITEM.CODPROD AND COMPPROD.PRECOCUSTO = 0))) ORDER BY ORCITEM.ORDEM"),
            chave);
        if (!semCusto.vazio()) {
            QString texto =
                QStringLiteral("O orçamento não será importado porque os seguintes produtos não possuem "
                               "preço de custo cadastrado.\r");
            for (const auto &l : semCusto)
                texto +=
                    l.texto(u"CODPROD") + QStringLiteral(" - ") + l.texto(u"DESCRICAO") + QLatin1Char('\r');
            return recusa(texto, false);
        }
    }
    return true;
}

bool ModeloImpOrcam::importadoAntes()
{
    const auto r = m_conexao.consultar(
        QStringLiteral(
            "SELECT TIPOPEDIDO FROM PEDIDOC WHERE CODEMPRESAORC = :PCODEMPRESA AND CODORC = :PCODORC"),
        {{QStringLiteral("PCODEMPRESA"), m_codEmpresa}, {QStringLiteral("PCODORC"), m_codOrc}});
    if (r.vazio())
        return false;
    if (parametro(m_conexao, QStringLiteral("SELECT PERMITEORCNFPDV FROM PARANF")) != QLatin1String("S"))
        return true;
    const QString proprio = m_origem == Origem::PDV ? QStringLiteral("55") : QStringLiteral("51");
    return std::any_of(r.begin(), r.end(),
                       [&](const db::Linha &l) { return l.texto(u"TIPOPEDIDO") == proprio; });
}

bool ModeloImpOrcam::produtoEhKit(const QString &codProd)
{
    return !m_conexao
                .consultar(QStringLiteral("SELECT FIRST 1 CODPROD FROM KITPADRAO WHERE CODKIT = :PCODPROD"),
                           {{QStringLiteral("PCODPROD"), codProd}})
                .vazio();
}

Decimal ModeloImpOrcam::FKitsDisponiveis(const QString &codKit)
{
    const auto r = m_conexao.consultar(
        QStringLiteral(
            "SELECT KP.CODPROD, KP.QUANTIDADE, CP.ESTOQUE, P.TIPOPROD FROM KITPADRAO KP LEFT JOIN COMPPROD "
            "CP ON CP.CODPROD = KP.CODPROD AND CP.CODGRADE = '0000' AND CP.CODEMPRESA = :PCODEMPRESA LEFT "
            "JOIN PRODUTO P ON P.CODPROD = KP.CODPROD WHERE KP.CODKIT = :PCODPROD"),
        {{QStringLiteral("PCODEMPRESA"), m_sessao.CodEmpresaAtual}, {QStringLiteral("PCODPROD"), codKit}});
    std::optional<Decimal> minimo;
    for (const auto &l : r) {
        const Decimal qt = l.decimal(u"QUANTIDADE");
        // Services and components coded "P..." need no stock.
        if (qt <= Decimal(0) || l.texto(u"TIPOPROD") == QLatin1String("S") ||
            l.texto(u"CODPROD").startsWith(QLatin1Char('P')))
            continue;
        const Decimal kits = l.decimal(u"ESTOQUE") / qt;
        if (!minimo || kits < *minimo)
            minimo = kits;
    }
    return minimo.value_or(Decimal(0));
}

Decimal ModeloImpOrcam::FEstoqueDisponivel(const QString &codProd, const QString &codGrade)
{
    const auto r = m_conexao.consultar(
        QStringLiteral(
            "SELECT ESTOQUE, ESTOQUEDISPONIVEL, QUANTBLOQUEADA FROM COMPPROD WHERE CODEMPRESA = :PEMPRESA "
            "AND CODPROD = :PCOD AND CODGRADE = :PGRADE"),
        {{QStringLiteral("PEMPRESA"), m_sessao.CodEmpresaAtual},
         {QStringLiteral("PCOD"), codProd},
         {QStringLiteral("PGRADE"), codGrade}});
    if (r.vazio())
        return Decimal(0);
    const auto &cp = r.primeira();
    if (parametro(m_conexao, QStringLiteral("SELECT ESTOQUEEMTRANSITO FROM PARATLM")) == QLatin1String("S"))
        return cp.decimal(u"ESTOQUEDISPONIVEL");
    Decimal bloqueadaOutros(0);
    if (parametro(m_conexao, QStringLiteral("SELECT USARESERVA FROM PARAFAT")) != QLatin1String("N")) {
        Decimal propria(0);
        if (!m_codOrc.isEmpty()) {
            const auto res = m_conexao.consultar(
                QStringLiteral(
                    "SELECT COALESCE(SUM(RESERVASI.QUANTIDADE), 0) AS QUANTIDADE FROM RESERVASI INNER JOIN "
                    "RESERVASC ON RESERVASC.CODRESERVA = RESERVASI.CODRESERVA AND RESERVASC.CODORC = :CODORC "
                    "WHERE RESERVASI.CODPROD = :CODPROD AND RESERVASI.CODGRADE = :CODGRADE"),
                {{QStringLiteral("CODORC"), m_codOrc},
                 {QStringLiteral("CODPROD"), codProd},
                 {QStringLiteral("CODGRADE"), codGrade}});
            propria = res.primeira().decimal(u"QUANTIDADE");
        }
        bloqueadaOutros = cp.decimal(u"QUANTBLOQUEADA") - propria;
    }
    return cp.decimal(u"ESTOQUE") - bloqueadaOutros;
}

QStringList ModeloImpOrcam::FEstoqueInsuficiente()
{
    QStringList faltam;
    const auto itens = m_conexao.consultar(
        QStringLiteral(
            "SELECT ORCITEM.CODPROD, ORCITEM.CODGRADE, ORCITEM.QUANTIDADE, PRODUTO.TIPOPROD, "
            "PRODUTO.CODPRODBAIXA, PRODUTO.FATORCONVBAIXA, PRODUTO.MULTDIVBAIXA FROM ORCITEM "
            "LEFT JOIN COMPPROD ON COMPPROD.CODEMPRESA = :PCODEMPRESA AND COMPPROD.CODPROD = "
            "ORCITEM.CODPROD AND COMPPROD.CODGRADE = ORCITEM.CODGRADE "
            "LEFT JOIN PRODUTO ON PRODUTO.CODPROD = ORCITEM.CODPROD "
            "WHERE ORCITEM.CODEMPRESA = :PCODEMPRESA AND ORCITEM.CODORC = :PCODORC "
            // An item without a stock row of the branch is not checked; a kit never has one.
            "AND (COMPPROD.CODPROD IS NOT NULL OR EXISTS (SELECT 1 FROM KITPADRAO WHERE KITPADRAO.CODKIT = "
            "ORCITEM.CODPROD)) ORDER BY ORCITEM.ORDEM"),
        {{QStringLiteral("PCODEMPRESA"), m_codEmpresa}, {QStringLiteral("PCODORC"), m_codOrc}});
    for (const auto &l : itens) {
        const QString codProd = l.texto(u"CODPROD");
        const Decimal qtItem = l.decimal(u"QUANTIDADE");
        QString codigo = codProd;
        Decimal quantidade(0);
        Decimal disponivel(0);
        if (produtoEhKit(codProd)) {
            quantidade = qtItem;
            disponivel = FKitsDisponiveis(codProd);
        } else {
            const QString baixa = l.texto(u"CODPRODBAIXA").trimmed();
            if (!baixa.isEmpty()) {
                const Decimal fator = l.decimal(u"FATORCONVBAIXA");
                if (!fator.zero()) {
                    codigo = baixa;
                    const QString md = l.texto(u"MULTDIVBAIXA");
                    if (md == QLatin1String("M"))
                        quantidade = qtItem * fator;
                    else if (md == QLatin1String("D"))
                        quantidade = qtItem / fator;
                } else {
                    mensagens.push_back(
                        {shell::TipoMensagem::Erro,
                         QStringLiteral(
                             "ATENÇÃO: você colocou um produto para dar baixa em outro, mas,\rnão informou o "
                             "fator de conversão. O sistema dará a baixa no produto PRINCIPAL."),
                         kTitulo});
                    quantidade = qtItem;
                }
            } else {
                if (codProd.startsWith(QLatin1Char('S')) || codProd.startsWith(QLatin1Char('P')) ||
                    l.texto(u"TIPOPROD") == QLatin1String("S"))
                    continue;
                quantidade = qtItem;
            }
            disponivel = FEstoqueDisponivel(codigo, l.texto(u"CODGRADE"));
        }
        if (quantidade > disponivel && !faltam.contains(codigo))
            faltam << codigo;
    }
    return faltam;
}

bool ModeloImpOrcam::confirma(const QString &empresaDigitada, const QString &orcamentoDigitado,
                              TOrcamentoImportado &resultado)
{
    if (!validaEmpresa(empresaDigitada) || !validaOrcamento(orcamentoDigitado))
        return false;
    const QString atual = m_sessao.CodEmpresaAtual;
    if (m_codEmpresa != atual) {
        auto usaDav = [&](const QString &empresa) {
            const auto r = m_conexao.consultar(
                QStringLiteral(
                    "SELECT IMPORTAORCAMENTO, IMPORTAPEDIDO FROM PARAMECF WHERE CODEMPRESA = :PCODEMPRESA"),
                {{QStringLiteral("PCODEMPRESA"), empresa}});
            return !r.vazio() && (r.primeira().texto(u"IMPORTAORCAMENTO") == QLatin1String("S") ||
                                  r.primeira().texto(u"IMPORTAPEDIDO") == QLatin1String("S"));
        };
        if (usaDav(m_codEmpresa) || usaDav(atual))
            return recusa(
                QStringLiteral("Não é permitida a importação de pedidos entre filiais que utilizam DAV."),
                false);
    }
    m_itens.clear();
    if (m_origem == Origem::PDV &&
        parametro(m_conexao, QStringLiteral("SELECT VALIDAITENSORCAMENTO FROM PARAPDV")) ==
            QLatin1String("S")) {
        if (!m_validaItens || !m_validaItens(m_codOrc, m_codEmpresa, m_itens)) {
            m_itens.clear();
            return false;
        }
    } else if (!preparaItensNF()) {
        return false;
    }
    resultado.CodOrc = m_codOrc;
    resultado.CodEmpresa = m_codEmpresa.isEmpty() ? atual : m_codEmpresa;
    resultado.Itens = m_itens;
    return true;
}

bool ModeloImpOrcam::preparaItensNF()
{
    m_itens.clear();
    if (m_origem == Origem::PDV)
        return true;
    if (parametro(m_conexao, QStringLiteral("SELECT USAKIT FROM PARAFAT")) != QLatin1String("S") ||
        parametro(m_conexao, QStringLiteral("SELECT IMPORTCOMPITENS FROM PARANF")) != QLatin1String("S"))
        return true;
    carregaItens();
    if (!informaSeriais()) {
        m_itens.clear();
        return false;
    }
    return true;
}

void ModeloImpOrcam::carregaItens()
{
    const db::ListaParametros chave = {{QStringLiteral("PCODEMPRESA"), m_codEmpresa},
                                       {QStringLiteral("PCODORC"), m_codOrc}};
    auto acha = [&](const QString &codProd, const QString &codGrade) {
        return std::find_if(m_itens.begin(), m_itens.end(), [&](const ItemOrcImportado &i) {
            return i.codProd == codProd && i.codGrade == codGrade;
        });
    };
    const QString precoKit = parametro(m_conexao, QStringLiteral("SELECT PRECOKIT FROM PARAORC")).trimmed();
    const QString colunaPreco = precoKit == QLatin1String("2")   ? QStringLiteral("PRECO2")
                                : precoKit == QLatin1String("3") ? QStringLiteral("PRECO3")
                                : precoKit == QLatin1String("4") ? QStringLiteral("PRECO4")
                                                                 : QStringLiteral("PRECO");
    const auto componentes = m_conexao.consultar(
        QStringLiteral(
            "SELECT K.CODEMPRESA, K.CODORC, K.CODPROD, K.QUANTIDADE, P.%1 AS PRECO, P.CONTROLESERIE "
            "FROM ORCITENSKIT K LEFT JOIN PRODUTO P ON P.CODPROD = K.CODPROD "
            "WHERE K.CODEMPRESA = :PCODEMPRESA AND K.CODORC = :PCODORC ORDER BY K.CODPROD, K.CODKIT")
            .arg(colunaPreco),
        chave);
    for (const auto &k : componentes) {
        const Decimal preco = k.decimal(u"PRECO");
        const Decimal qt = k.decimal(u"QUANTIDADE");
        const QString codProd = k.texto(u"CODPROD");
        if (auto it = acha(codProd, QStringLiteral("0000")); it != m_itens.end()) {
            it->quantidade = r2(it->quantidade + qt);
            it->total = r2(it->total + qt * preco);
            continue;
        }
        ItemOrcImportado i;
        i.codProd = codProd;
        i.codGrade = QStringLiteral("0000");
        i.precoUnit = r2(preco);
        i.quantidade = r2(qt);
        i.tipoPreco = precoKit.isEmpty() ? QStringLiteral("0") : precoKit;
        i.codEmpresa = k.texto(u"CODEMPRESA");
        i.codOrc = k.texto(u"CODORC");
        i.total = r2(preco * qt);
        i.controleSerie = k.texto(u"CONTROLESERIE");
        m_itens.push_back(std::move(i));
    }
    const auto linhas = m_conexao.consultar(
        QStringLiteral("SELECT O.*, P.CONTROLESERIE AS CONTROLESERIEPRODUTO, "
                       "(SELECT COUNT(*) FROM KITPADRAO KP WHERE KP.CODKIT = O.CODPROD) AS COMPONENTES "
                       "FROM ORCITEM O LEFT JOIN PRODUTO P ON P.CODPROD = O.CODPROD "
                       "WHERE O.CODEMPRESA = :PCODEMPRESA AND O.CODORC = :PCODORC ORDER BY O.ORDEM"),
        chave);
    for (const auto &l : linhas) {
        // A kit came in as its components.
        if (l.inteiro(u"COMPONENTES") > 0)
            continue;
        const QString codProd = l.texto(u"CODPROD");
        const QString codGrade = l.texto(u"CODGRADE");
        const Decimal qt = l.decimal(u"QUANTIDADE");
        const Decimal preco = l.decimal(u"PRECOUNIT");
        if (auto it = acha(codProd, codGrade); it != m_itens.end()) {
            const Decimal soma = r2(it->quantidade + qt);
            const Decimal total = it->total + qt * preco;
            it->precoUnit =
                r2(preco) == r2(it->precoUnit) || soma.zero() ? r2(it->precoUnit) : r2(total / soma);
            it->quantidade = soma;
            it->total = r2(total);
            continue;
        }
        ItemOrcImportado i;
        i.codProd = codProd;
        i.codGrade = codGrade;
        i.quantidade = r2(qt);
        i.codEmpresa = l.texto(u"CODEMPRESA");
        i.codOrc = l.texto(u"CODORC");
        i.descontoVlr = r2(l.decimal(u"DESCONTOVLR"));
        i.precoUnit = r2(preco);
        i.dataHora = l.texto(u"DATAHORA");
        i.usuario = l.texto(u"USUARIO");
        i.ordem = int(l.inteiro(u"ORDEM"));
        i.tipoPreco = l.texto(u"TIPOPRECO");
        i.precoCusto = r2(l.decimal(u"PRECOCUSTO"));
        i.pendente = l.texto(u"PENDENTE");
        i.entregue = l.texto(u"ENTREGUE");
        i.separado = l.texto(u"SEPARADO");
        i.quantidadeEntregue = r2(l.decimal(u"QUANTIDADEENTREGUE"));
        i.comprimento = r2(l.decimal(u"COMPRIMENTO"));
        i.largura = r2(l.decimal(u"LARGURA"));
        i.controleSerie = l.texto(u"CONTROLESERIEPRODUTO");
        i.total = r2(qt * preco);
        m_itens.push_back(std::move(i));
    }
}

QString ModeloImpOrcam::descricao(const QString &codProd)
{
    return shell::nomePorCodigo(m_conexao, shell::pesquisaProdutos(), codProd);
}

bool ModeloImpOrcam::informaSeriais()
{
    // Each component stands for one row of the list, whatever its grade.
    TComponentesKit componentes;
    std::vector<std::size_t> linhas;
    for (std::size_t i = 0; i < m_itens.size(); ++i) {
        if (m_itens[i].controleSerie != QLatin1String("S"))
            continue;
        auto c = std::make_unique<TComponenteKit>();
        c->PAtribuiCodProd(m_itens[i].codProd);
        c->PAtribuiQuantidade(m_itens[i].quantidade);
        c->PAtribuiPreco(m_itens[i].precoUnit);
        componentes.adiciona(std::move(c));
        linhas.push_back(i);
    }
    if (linhas.empty())
        return true;
    // The serials are reserved for the order the entry is building: without its number they would
    // go to a guessed one.
    if (m_codPedido.trimmed().isEmpty())
        return recusa(QStringLiteral("Antes de importar o orçamento, informe o número do pedido!"), false);
    if (m_informaSeriais)
        m_informaSeriais(componentes, FZeroEsquerda(m_codPedido.trimmed(), 8));
    const auto mascara = QStringLiteral("###,##0.00");
    for (int k = 0; k < componentes.quantidade(); ++k) {
        const TComponenteKit *c = componentes.FRetornaComponente(k);
        const TColSerial *s = c->FRetornaSeries();
        const QString produto =
            c->FRetornaCodProd() + QStringLiteral(" - ") + descricao(c->FRetornaCodProd());
        if (!s)
            return recusa(
                QStringLiteral("O(s) serial(is) do produto %1 não foi(ram) informado(s).\rO orçamento %2 "
                               "não será importado.")
                    .arg(produto, m_codOrc),
                false);
        if (Decimal(s->FQuantidade()) != c->FRetornaQuantidade())
            return recusa(
                QStringLiteral("O(s) serial(is) do produto %1 não foi(ram) totalmente informado(s).\r"
                               "Quantidade solicitada: %2\rQuantidade informada: %3\rO orçamento %4 não será "
                               "importado.")
                    .arg(produto, FFormataNumero(mascara, c->FRetornaQuantidade()).trimmed(),
                         FFormataNumero(mascara, Decimal(s->FQuantidade())).trimmed(), m_codOrc),
                false);
    }
    for (int k = 0; k < componentes.quantidade(); ++k)
        m_itens[linhas[std::size_t(k)]].seriais +=
            FTextoSeries(*componentes.FRetornaComponente(k)->FRetornaSeries());
    return true;
}

} // namespace estoque
