#include "RelKardex.h"

#include "Kardex.h"
#include "TiposMovimento.h"

#include "clients/AcessoCliente.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/ListaCadastroTexto.h"
#include "products/ProdGrade.h"
#include "products/Produto.h"
#include "registers/CamposCadastro.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Funcoes.h"

#include <map>
#include <optional>
#include <set>

namespace estoque {

namespace {

constexpr int LarguraPagina = 139;
constexpr int LarguraPaginaReceituario = 168;

QString numero(const char *mascara, const Decimal &v)
{
    return shell::FFormataNumero(QString::fromLatin1(mascara), v);
}

QDate dataDoTexto(const QString &s)
{
    return QDate::fromString(s.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// The names of the agents met so far: a product-year repeats the same clients many times.
class Agentes
{
public:
    Agentes(db::Conexao &c, const QString &codEmpresa) : m_conexao(c), m_codEmpresa(codEmpresa) {}

    QString texto(const db::Linha &m)
    {
        const QString tipoAgente = m.texto(u"TIPOAGENTE");
        const QString codigo = m.texto(u"CODIGOAGENTE");
        const QString tipoMov = m.texto(u"TIPOMOV");
        if (tipoAgente == QLatin1String("C") || tipoAgente == QLatin1String("F")) {
            const bool cliente = tipoAgente == QLatin1String("C");
            auto &cache = cliente ? m_clientes : m_fornecedores;
            auto it = cache.find(codigo);
            if (it == cache.end()) {
                const auto nome = shell::nomeCadastrado(
                    m_conexao, cliente ? shell::pesquisaClientes() : shell::pesquisaFornecedores(), codigo);
                it = cache.emplace(codigo, nome ? nome->left(18) : QStringLiteral("NAO CADASTRADO")).first;
            }
            return codigo + QLatin1Char(' ') + it->second;
        }
        if (tipoAgente == QLatin1String("A") && FAgenteInterno(codigo) &&
            (tipoMov == QLatin1String("12") || tipoMov == QLatin1String("64"))) {
            const db::Resultado r =
                comando(m_transferencia, "SELECT FIRST 1 T.EMPRESAORIGEM, T.EMPRESADESTINO, O.NOMEEMPRESA AS "
                                         "NOMEORIGEM, D.NOMEEMPRESA AS NOMEDESTINO FROM TRANSFESTOQUE T "
                                         "INNER JOIN FILIAIS O ON O.CODEMPRESA = T.EMPRESAORIGEM "
                                         "INNER JOIN FILIAIS D ON D.CODEMPRESA = T.EMPRESADESTINO "
                                         "WHERE T.DATATRANSFERENCIA = :PDATA AND T.DOCUMENTO = :PDOCUMENTO "
                                         "AND T.CODPROD = :PCODPROD AND T.CODGRADE = :PCODGRADE")
                    .bind(u"PDATA", m.data(u"DT_MOVIMENTO"))
                    .bind(u"PDOCUMENTO", m.texto(u"DOCUMENTO"))
                    .bind(u"PCODPROD", m.texto(u"CODPROD"))
                    .bind(u"PCODGRADE", m.texto(u"CODGRADE"))
                    .executar();
            if (!r.vazio()) {
                const db::Linha &t = r.primeira();
                return tipoMov == QLatin1String("64")
                           ? t.texto(u"EMPRESADESTINO") + QStringLiteral(" - ") + t.texto(u"NOMEDESTINO")
                           : t.texto(u"EMPRESAORIGEM") + QStringLiteral(" - ") + t.texto(u"NOMEORIGEM");
            }
        }
        return codigo + QLatin1Char(' ');
    }

    QString receituario(const db::Linha &m)
    {
        const QString tipoMov = m.texto(u"TIPOMOV");
        if (tipoMov != QLatin1String("51") && tipoMov != QLatin1String("55"))
            return {};
        const db::Resultado r =
            comando(m_receituario, "SELECT FIRST 1 NUMRECEITUARIO FROM PEDIDOIRECEITUARIO WHERE CODEMPRESA = "
                                   ":PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO "
                                   "AND CODPROD = :PCODPROD AND CODGRADE = :PCODGRADE")
                .bind(u"PCODEMPRESA", m_codEmpresa)
                .bind(u"PTIPOPEDIDO", tipoMov)
                .bind(u"PCODPEDIDO", m.texto(u"DOCUMENTO"))
                .bind(u"PCODPROD", m.texto(u"CODPROD"))
                .bind(u"PCODGRADE", m.texto(u"CODGRADE"))
                .executar();
        return r.vazio() ? QString() : r.primeira().texto(u"NUMRECEITUARIO");
    }

    QString cidade(const db::Linha &m)
    {
        if (m.texto(u"TIPOAGENTE") != QLatin1String("C"))
            return {};
        const QString codigo = m.texto(u"CODIGOAGENTE");
        auto it = m_cidades.find(codigo);
        if (it == m_cidades.end()) {
            it = m_cidades.emplace(codigo, clientes::cidadeCliente(m_conexao, codigo)).first;
        }
        return it->second;
    }

private:
    // Each statement is prepared once for the whole report.
    db::Comando &comando(std::optional<db::Comando> &c, const char *sql)
    {
        if (!c)
            c.emplace(m_conexao.preparar(QString::fromLatin1(sql)));
        return *c;
    }

    db::Conexao &m_conexao;
    QString m_codEmpresa;
    std::optional<db::Comando> m_transferencia, m_receituario;
    std::map<QString, QString> m_clientes, m_fornecedores, m_cidades;
};

} // namespace

const QStringList &FItensTipoMovRelKardex()
{
    static const QStringList itens = [] {
        QStringList l;
        for (const char *s :
             {"01 - Entrada de NF",
              "02 - Entrada de Inventário",
              "03 - Entrada de Caixa",
              "04 - Inicio de Estoque",
              "05 - Entrada por Entradas/Saídas",
              "06 - Entrada via docto próprio ou via devolução de venda",
              "07 - Entrada de permuta",
              "08 - Entrada de troca de orçamento importado",
              "09 - Entrada via troca",
              "10 - Início de estoque por Eliminação",
              "11 - Entrada via Produção (Entrada de acabados do Materiais)",
              "12 - Entrada via transferência entre filiais",
              "14 - Devolução de Empréstimo",
              "44 - Entrada p/ transf. local (Sistema Quelvarino)",
              "45 - Entrada Medição Fisica",
              "51 - Saída de Produto (Digitação e Emissão de NF)",
              "52 - Saída de Inventário      ",
              "53 - Saída de Caixa",
              "54 - Saída por Entradas/Saídas",
              "55 - Saída do PDV",
              "56 - Saída do ECF",
              "57 - Saída do ECF (sem uso)",
              "58 - Saída de orçamento importado – Integração entre lojas ou pelo caixa de recebimento",
              "59 - Vendas Acumuladas no ECF",
              "60 - Saída dos materiais / Prod. Acabados (Via Entrada de Acabados com ou sem fórmula)",
              "61 - Saída dos materiais via requisiçãode materiais",
              "62 - Saída Sistema de Hotel",
              "63 - Saída ref. a parcelas do fechamento de contrato de consignação(Sistema de Motos)",
              "64 - Saída via tranf. entre filiais",
              "65 - Saída de Ordens de Serviços (Os)",
              "67 - Empréstimo de mercadoria",
              "93 - Saída Ref. Devolução de mercadorias armazenadas (Sistema Quelvarino)",
              "94 - Saída p/ tranf. local (Sistema Quelvarino)",
              "95 - Saída Medição Física",
              "96 - Saída por encerramento",
              "98 - Saída de crédito gerado a partir de reserva cancelada (Sistema de Hotel)",
              "97 - Saída de crédito usado pela hospedagem (Sistema de Hotel)"})
            l << QString::fromUtf8(s);
        return l;
    }();
    return itens;
}

QString FNomeTipoRelKardex(const QString &tipoMov)
{
    QString s = FDescTipoMovEstoque(tipoMov);
    for (QChar &c : s) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
        else if (c == u'Ç' || c == u'ç')
            c = u'C';
        else if (c == u'Í' || c == u'í')
            c = u'I';
    }
    return s;
}

QString FImprimeGrade(db::Conexao &conexao, const QString &codProd, const QString &codGrade)
{
    const std::optional<produtos::Produto> p = produtos::FLeProduto(conexao, codProd);
    const int tipo = p ? p->grade : 0;
    if (tipo == 0)
        return QStringLiteral("GRADE PADRAO");
    if (tipo < 1 || tipo > 3)
        return {};
    if (!produtos::FGradeCadastrada(conexao, codProd, codGrade))
        return {};
    return produtos::TColProdGrade::PMontaDescricaoSubGrade(conexao, codGrade, tipo == 3 ? 3 : 1);
}

void PPreparaRelKardex(impressao::TPrintFast &pf, const shell::Sessao &sessao, const FiltroRelKardex &filtro,
                       bool controleReceituario)
{
    QString colunas =
        QStringLiteral("DATA     DOCUMENTO  TIPO                     ENTRADA        SAIDA PRECO MEDIO    "
                       "ESTOQUE   VLR. ESTOQUE  CLIENTE/FORNECEDOR/EMPRESA          ");
    if (controleReceituario)
        colunas += QStringLiteral("RECEITUARIO CIDADE DO CLIENTE");
    impressao::PCabecalhoLista(pf, controleReceituario ? LarguraPaginaReceituario : LarguraPagina,
                               QStringLiteral("MOVIMENTO POR PRODUTO"), sessao.NomeFilialAtual,
                               sessao.TituloSistema, colunas + QStringLiteral(",000"));
    pf.HeaderData.Title2 =
        QStringLiteral("PERIODO : ") + filtro.dataIni + QStringLiteral(" A ") + filtro.dataFim;
}

QString FMontaSelecaoRelKardex(const FiltroRelKardex &filtro,
                               std::vector<std::pair<QString, db::Valor>> &parametros)
{
    // Every value bound; the types as one parameter each.
    QString sql = QStringLiteral(
        "SELECT DISTINCT M.CODPROD, M.CODGRADE, P.PRINCIPALFORNEC, P.CODGRUPO, P.CODSUBGRUPO, P.DESCRICAO "
        "FROM MVGERAL M INNER JOIN PRODUTO P ON P.CODPROD = M.CODPROD "
        "WHERE M.DT_MOVIMENTO BETWEEN :PDATAINI AND :PDATAFIM");
    parametros = {{QStringLiteral("PDATAINI"), dataDoTexto(filtro.dataIni)},
                  {QStringLiteral("PDATAFIM"), dataDoTexto(filtro.dataFim)}};
    const auto condicao = [&](const QString &valor, const char *texto, const char *nome) {
        if (valor.isEmpty())
            return;
        sql += QLatin1String(texto);
        parametros.emplace_back(QString::fromLatin1(nome), valor);
    };
    condicao(filtro.codProdInic, " AND M.CODPROD >= :PCODPROD", "PCODPROD");
    condicao(filtro.codProdFim, " AND M.CODPROD <= :PCODPROD2", "PCODPROD2");
    condicao(filtro.codGrade.left(4), " AND M.CODGRADE = :PCODGRADE", "PCODGRADE");
    condicao(filtro.codFornec, " AND P.PRINCIPALFORNEC = :PCODFORNEC", "PCODFORNEC");
    condicao(filtro.codGrupo, " AND P.CODGRUPO = :PCODGRUPO", "PCODGRUPO");
    condicao(filtro.codSubGrupo, " AND P.CODSUBGRUPO = :PCODSUBGRUPO", "PCODSUBGRUPO");
    const std::set<QString> tipos(filtro.tipos.begin(), filtro.tipos.end());
    if (!tipos.empty()) {
        QStringList marcas;
        int i = 0;
        for (const QString &t : tipos) {
            const QString nome = QStringLiteral("PTIPO%1").arg(i++);
            marcas << QLatin1Char(':') + nome;
            parametros.emplace_back(nome, t);
        }
        sql += QStringLiteral(" AND M.TIPOMOV IN (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    sql += QStringLiteral(" ORDER BY 6, 1, 2");
    return sql;
}

int PEscreveRelKardex(db::Conexao &conexao, const shell::Sessao &sessao, impressao::TPrintFast &pf,
                      const FiltroRelKardex &filtro, bool controleReceituario,
                      const std::function<void(int, int)> &progresso)
{
    const QString codEmpresa = filtro.codEmpresa;
    const QDate dataIni = dataDoTexto(filtro.dataIni), dataFim = dataDoTexto(filtro.dataFim);
    // One transaction for every read: the same ledger throughout, and no transaction per statement.
    db::Transacao leitura(conexao);
    std::vector<std::pair<QString, db::Valor>> parametros;
    const QString sql = FMontaSelecaoRelKardex(filtro, parametros);
    const std::set<QString> tipos(filtro.tipos.begin(), filtro.tipos.end());
    db::Comando selecao = conexao.preparar(sql);
    for (const auto &[nome, valor] : parametros)
        selecao.bind(nome, valor);
    const db::Resultado produtos = selecao.executar();

    db::Comando movimentos =
        conexao.preparar(QStringLiteral("SELECT * FROM MVGERAL WHERE CODEMPRESA = :PCODEMPRESA AND CODPROD = "
                                        ":PCODPROD AND CODGRADE = :PCODGRADE "
                                        "AND DT_MOVIMENTO BETWEEN :PDATAINI AND :PDATAFIM ORDER BY "
                                        "CODEMPRESA, CODPROD, DT_MOVIMENTO, SEQUENCIA"));
    Agentes agentes(conexao, codEmpresa);
    int impressos = 0;
    for (int i = 0; i < produtos.quantidade(); ++i) {
        if (progresso)
            progresso(i, produtos.quantidade());
        const db::Linha &p = produtos[i];
        const QString codProd = p.texto(u"CODPROD"), codGrade = p.texto(u"CODGRADE");
        movimentos.bind(u"PCODEMPRESA", codEmpresa)
            .bind(u"PCODPROD", codProd)
            .bind(u"PCODGRADE", codGrade)
            .bind(u"PDATAINI", dataIni)
            .bind(u"PDATAFIM", dataFim);
        const db::Resultado linhas = movimentos.executar();
        if (filtro.somenteMovimentados && linhas.vazio())
            continue;
        ++impressos;
        PPreparaRelKardex(pf, sessao, filtro, controleReceituario);
        pf.PEscreve(QStringLiteral("PRODUTO.: ") + codProd + QLatin1Char(' ') + p.texto(u"DESCRICAO"), 0,
                    true);
        pf.PEscreve(QStringLiteral("GRADE...: ") + codGrade + QLatin1Char(' ') +
                        FImprimeGrade(conexao, codProd, codGrade),
                    0, true);
        pf.PEscreve(QString(), 0, true);
        Decimal entradas, saidas, saldoAnterior;
        bool primeira = true;
        for (const db::Linha &m : linhas) {
            const QString tipoMov = m.texto(u"TIPOMOV");
            if (!tipos.count(tipoMov))
                continue;
            const Decimal quantidade = m.decimal(u"QUANTIDADE"), estoqAnt = m.decimal(u"ESTOQANT"),
                          precoMedio = m.decimal(u"PRECOMEDIO");
            if (primeira) {
                primeira = false;
                saldoAnterior = estoqAnt;
                pf.PEscreve(QStringLiteral("SALDO ANTERIOR") + QString(60, u'.') + QLatin1Char(':'), 0,
                            false);
                pf.PEscreve(numero("###,##0.00", estoqAnt), 78, false);
                pf.PEscreve(QByteArray(" "), numero("#,###,##0.00", m.decimal(u"PRECMEDANT") * estoqAnt), 90,
                            true);
            }
            const bool saida = !FTipoMovEntrada(tipoMov);
            const Decimal estoque = saida ? estoqAnt - quantidade : estoqAnt + quantidade;
            (saida ? saidas : entradas) += quantidade;
            pf.PEscreve(m.data(u"DT_MOVIMENTO").toString(QStringLiteral("dd/MM/yy")), 0, false);
            pf.PEscreve(m.texto(u"DOCUMENTO"), 9, false);
            pf.PEscreve(FNomeTipoRelKardex(tipoMov), 20, false);
            pf.PEscreve(numero("#,###,##0.00", quantidade), saida ? 53 : 40, false);
            pf.PEscreve(numero("###,##0.00", precoMedio), 67, false);
            pf.PEscreve(numero("###,##0.00", estoque), 78, false);
            pf.PEscreve(numero("#,###,##0.00", estoque * precoMedio), 91, false);
            pf.PEscreve(agentes.texto(m).left(35), 105, false);
            // The prescription columns lie beyond the narrow page: written only with them.
            if (controleReceituario) {
                pf.PEscreve(agentes.receituario(m), 141, false);
                pf.PEscreve(agentes.cidade(m), 153, false);
            }
            pf.PEscreve(QStringLiteral(" "), 133, true);
        }
        pf.PEscreve(QString(), 0, true);
        pf.PEscreve(QStringLiteral("TOTAIS") + QString(31, u'.') + QLatin1Char(':'), 0, false);
        pf.PEscreve(numero("#,###,##0.00", entradas), 40, false);
        pf.PEscreve(numero("#,###,##0.00", saidas), 53, false);
        pf.PEscreve(numero("###,##0.00", entradas - saidas + saldoAnterior), 78, true);
        pf.PEscreve(impressao::TPrintFast::FRepeteCaracter(u'-', pf.PageWidth), 0, true);
        if (filtro.umProdutoPorPagina)
            pf.PNovaPagina();
    }
    if (progresso)
        progresso(produtos.quantidade(), produtos.quantidade());
    return impressos;
}

bool PImprimeRelKardex(db::Conexao &conexao, const shell::Sessao &sessao, impressao::TPrintFast &pf,
                       impressao::EstadoImpressao &estado, const FiltroRelKardex &filtro,
                       const std::function<void(int, int)> &progresso)
{
    const bool receituario = FControleReceituario(conexao);
    PPreparaRelKardex(pf, sessao, filtro, receituario);
    if (!impressao::PConfiguraImpressora(pf, QString::fromLatin1(OpcaoMenuRelKardex), conexao, sessao,
                                         estado))
        return false;
    PEscreveRelKardex(conexao, sessao, pf, filtro, receituario, progresso);
    pf.PFinaliza();
    return true;
}

std::optional<QString> FDescricaoProdutoRelKardex(db::Conexao &conexao, QString &codProd)
{
    codProd = shell::FZeroEsquerda(codProd, 6);
    return shell::nomeCadastrado(conexao, shell::pesquisaProdutos(), codProd);
}

std::optional<std::pair<QString, QString>> FProdutoExtremoRelKardex(db::Conexao &conexao, bool maior)
{
    const auto r = produtos::FProdutoExtremo(conexao, maior);
    if (!r)
        return std::nullopt;
    return std::make_pair(r->codProd, r->descricao);
}

std::optional<QString> FNomeFornecedorRelKardex(db::Conexao &conexao, QString &codFornec)
{
    codFornec = shell::FZeroEsquerda(codFornec, 6);
    return shell::nomeCadastrado(conexao, shell::pesquisaFornecedores(), codFornec);
}

std::optional<QString> FDescricaoGrupoRelKardex(db::Conexao &conexao, QString &codGrupo)
{
    codGrupo = shell::FZeroEsquerda(codGrupo, 3);
    return shell::nomeCadastrado(conexao, cadastros::campos::pesquisaGrupos(), codGrupo);
}

std::optional<QString> FDescricaoSubGrupoRelKardex(db::Conexao &conexao, const QString &codGrupo,
                                                   QString &codSubGrupo)
{
    codSubGrupo = shell::FZeroEsquerda(codSubGrupo, 3);
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT DESCRICAO FROM SUBGRUP WHERE CODGRUPO = :PCODGRUPO AND CODSUBGRUPO = :PCODSUBGRUPO"),
        {{QStringLiteral("PCODGRUPO"), codGrupo}, {QStringLiteral("PCODSUBGRUPO"), codSubGrupo}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"DESCRICAO");
}

} // namespace estoque
