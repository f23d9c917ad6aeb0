#include "registers/AcessoCadastros.h"

#include "shell/db/ConsultaUmaVez.h"
#include "shell/db/Transacoes.h"

namespace cadastros {

namespace {

bool existe(db::Conexao &conexao, const QString &sql, db::ListaParametros parametros)
{
    return !conexao.consultar(sql, parametros).vazio();
}

CodigosDescricoes codigosDescricoes(db::Conexao &conexao, const QString &sql, QStringView codigo)
{
    CodigosDescricoes lista;
    for (const db::Linha &l : conexao.consultar(sql))
        lista.emplace_back(l.texto(codigo).trimmed(), l.texto(u"DESCRICAO").trimmed());
    return lista;
}

} // namespace

QString FEstadoFilial(db::Conexao &conexao, const QString &codEmpresa)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT ESTADO FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"),
                          {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    return r.vazio() ? QString() : r[0].texto(u"ESTADO").trimmed();
}

QString FCnpjFilial(db::Conexao &conexao, const QString &codEmpresa)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT CGC FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"),
                          {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    if (r.vazio())
        return {};
    QString digitos;
    for (const QChar c : r[0].texto(u"CGC"))
        if (c.isDigit())
            digitos += c;
    return digitos;
}

bool FEstadoCadastrado(db::Conexao &conexao, const QString &uf)
{
    return existe(conexao, QStringLiteral("SELECT 1 FROM ESTADOS WHERE ESTADO = :PUF"),
                  {{QStringLiteral("PUF"), uf}});
}

QStringList FEstados(db::Conexao &conexao)
{
    QStringList estados;
    for (const db::Linha &l : conexao.consultar(QStringLiteral("SELECT ESTADO FROM ESTADOS ORDER BY ESTADO")))
        estados << l.texto(u"ESTADO").trimmed();
    return estados;
}

bool FCidadeNoEstado(db::Conexao &conexao, const QString &codCidade, const QString &uf)
{
    return existe(conexao, QStringLiteral("SELECT 1 FROM CIDADES WHERE CODCIDADE = :PCOD AND ESTADO = :PUF"),
                  {{QStringLiteral("PCOD"), codCidade}, {QStringLiteral("PUF"), uf}});
}

std::vector<Cidade> FCidadesDoEstado(db::Conexao &conexao, const QString &uf)
{
    std::vector<Cidade> cidades;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral(
                 "SELECT CODCIDADE, CIDADE, ESTADO FROM CIDADES WHERE ESTADO = :PUF ORDER BY CIDADE"),
             {{QStringLiteral("PUF"), uf}}))
        cidades.push_back(
            {l.texto(u"CODCIDADE").trimmed(), l.texto(u"CIDADE").trimmed(), l.texto(u"ESTADO").trimmed()});
    return cidades;
}

QString FNomeCidade(db::Conexao &conexao, const QString &codCidade)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT CIDADE FROM CIDADES WHERE CODCIDADE = :P"),
                          {{QStringLiteral("P"), codCidade}});
    return r.vazio() ? QString() : r.primeira().texto(u"CIDADE").trimmed();
}

QString FCodigoCidade(db::Conexao &conexao, const QString &cidade, const QString &uf)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT FIRST 1 CODCIDADE FROM CIDADES WHERE CIDADE = :PCIDADE AND ESTADO = :PUF"),
        {{QStringLiteral("PCIDADE"), cidade}, {QStringLiteral("PUF"), uf}});
    return r.vazio() ? QString() : r.primeira().texto(u"CODCIDADE");
}

bool FCondicaoCadastrada(db::Conexao &conexao, const QString &codPrazo)
{
    return existe(conexao, QStringLiteral("SELECT 1 FROM CONDPAG WHERE CODPRAZO = :P"),
                  {{QStringLiteral("P"), codPrazo}});
}

std::vector<FormaPagamento> FFormasPagamento(db::Conexao &conexao)
{
    std::vector<FormaPagamento> formas;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT CODFORMA, TIPOPAGTO, DESCFORMA FROM FORPGTO ORDER BY CODFORMA")))
        formas.push_back(
            {l.texto(u"CODFORMA").trimmed(), int(l.inteiro(u"TIPOPAGTO")), l.texto(u"DESCFORMA").trimmed()});
    return formas;
}

std::optional<Decimal> FFreteBairro(db::Conexao &conexao, const QString &codCidade, const QString &nomeBairro)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT FRETE FROM BAIRROS WHERE CODCIDADE = :C AND NOMEBAIRRO = :B"),
        {{QStringLiteral("C"), codCidade}, {QStringLiteral("B"), nomeBairro}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().decimal(u"FRETE");
}

Decimal FAumentoPrecoCondicao(db::Conexao &conexao, const QString &codPrazo)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT AUMENTOPRECO1 FROM CONDPAG WHERE CODPRAZO = :P"),
                          {{QStringLiteral("P"), codPrazo}});
    return r.vazio() ? Decimal() : r.primeira().decimal(u"AUMENTOPRECO1");
}

bool FCondicaoGeraCaixaTotal(db::Conexao &conexao, const QString &codPrazo)
{
    const db::Resultado r = shell::FConsultaUmaVez(
        conexao, QStringLiteral("SELECT GERARCXATOTAL FROM CONDPAG WHERE CODPRAZO = :P"),
        {{QStringLiteral("P"), codPrazo}});
    return !r.vazio() && r.primeira().texto(u"GERARCXATOTAL").trimmed().toUpper() == u"S";
}

std::optional<CondicaoPrazos> FCondicaoPrazos(db::Conexao &conexao, const QString &codPrazo)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT CODPRAZO, COALESCE(PRAZO1, 0) + COALESCE(PRAZO2, 0) + COALESCE(PRAZO3, 0) + "
            "COALESCE(PRAZO4, 0) + COALESCE(PRAZO5, 0) + COALESCE(PRAZO6, 0) + COALESCE(PRAZO7, 0) + "
            "COALESCE(PRAZO8, 0) + COALESCE(PRAZO9, 0) + COALESCE(PRAZO10, 0) + COALESCE(PRAZO11, 0) + "
            "COALESCE(PRAZO12, 0) + COALESCE(PRAZO13, 0) AS PRAZO, COALESCE(PRAZO1, 0) + COALESCE(PRAZO2, 0) "
            "+ "
            "COALESCE(PRAZO3, 0) + COALESCE(PRAZO4, 0) + COALESCE(PRAZO5, 0) + COALESCE(PRAZO6, 0) + "
            "COALESCE(PRAZO7, 0) AS SETE, AUMENTOPRECO1, NUMPARCELAS, DESCRICAO FROM CONDPAG "
            "WHERE "
            "CODPRAZO = :P"),
        {{QStringLiteral("P"), codPrazo}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return CondicaoPrazos{l.texto(u"CODPRAZO"),      l.inteiro(u"PRAZO"), l.decimal(u"AUMENTOPRECO1"),
                          l.inteiro(u"NUMPARCELAS"), l.inteiro(u"SETE"),  l.texto(u"DESCRICAO").trimmed()};
}

std::optional<CondicaoParcelamento> FCondicaoParcelamento(db::Conexao &conexao, const QString &codPrazo)
{
    const db::Resultado r = conexao.consultar(QStringLiteral("SELECT * FROM CONDPAG WHERE CODPRAZO = :P"),
                                              {{QStringLiteral("P"), codPrazo}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    CondicaoParcelamento c;
    c.tipoVenda = int(l.inteiro(u"TIPOVENDA"));
    c.tipoIntegracao = int(l.inteiro(u"TIPOINTEGRACAO"));
    c.txEmissaoBoleto = l.decimal(u"TXEMISSAOBOLETO");
    for (int k = 1; k <= 7; ++k) {
        c.prazo[std::size_t(k - 1)] = int(l.inteiro(QStringLiteral("PRAZO%1").arg(k)));
        c.percent[std::size_t(k - 1)] = l.decimal(QStringLiteral("PERCENT%1").arg(k));
    }
    return c;
}

std::int64_t FUltimoPrazoCondicao(db::Conexao &conexao, const QString &codPrazo)
{
    const db::Resultado r = conexao.consultar(QStringLiteral("SELECT * FROM CONDPAG WHERE CODPRAZO = :P"),
                                              {{QStringLiteral("P"), codPrazo}});
    if (r.vazio())
        return 0;
    for (int k = 13; k >= 1; --k) {
        const QString coluna = QStringLiteral("PRAZO%1").arg(k);
        const db::Linha &l = r.primeira();
        if (l.temColuna(coluna) && !l.nulo(coluna) && l.inteiro(coluna) > 0)
            return k;
    }
    return 0;
}

QString FDescricaoHistoricoCtb(db::Conexao &conexao, const QString &codigoHis)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT DESCRICAO FROM HISTCTB WHERE CODIGOHIS = :P"),
                          {{QStringLiteral("P"), codigoHis}});
    return r.vazio() ? QString() : r.primeira().texto(u"DESCRICAO");
}

bool FTransportadoraCadastrada(db::Conexao &conexao, const QString &codTranspt)
{
    return existe(conexao, QStringLiteral("SELECT 1 FROM TRANSPT WHERE CODTRANSPT = :P"),
                  {{QStringLiteral("P"), codTranspt}});
}

CodigosDescricoes FTransportadoras(db::Conexao &conexao)
{
    return codigosDescricoes(
        conexao, QStringLiteral("SELECT CODTRANSPT, NOME AS DESCRICAO FROM TRANSPT ORDER BY NOME"),
        u"CODTRANSPT");
}

std::optional<bool> FTransporteProprio(db::Conexao &conexao, const QString &codTranspt)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT TRANSPORTEPROPRIO FROM TRANSPT WHERE CODTRANSPT = :P"),
                          {{QStringLiteral("P"), codTranspt}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"TRANSPORTEPROPRIO").trimmed().toUpper() == QLatin1String("S");
}

QString FEstadoDaCidade(db::Conexao &conexao, const QString &codCidade)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT ESTADO FROM CIDADES WHERE CODCIDADE = :P"),
                          {{QStringLiteral("P"), codCidade}});
    return r.vazio() ? QString() : r.primeira().texto(u"ESTADO").trimmed();
}

std::optional<MunicipioCidade> FMunicipioDaCidade(db::Conexao &conexao, const QString &codCidade)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT CODMUNICIPIO, CODSIAFI, CIDADE FROM CIDADES WHERE CODCIDADE = :P"),
        {{QStringLiteral("P"), codCidade}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return MunicipioCidade{l.texto(u"CODMUNICIPIO").trimmed(), l.texto(u"CODSIAFI").trimmed(),
                           l.texto(u"CIDADE").trimmed()};
}

CodigosDescricoes FCondicoesPorDescricao(db::Conexao &conexao)
{
    return codigosDescricoes(
        conexao, QStringLiteral("SELECT CODPRAZO, DESCRICAO FROM CONDPAG ORDER BY DESCRICAO"), u"CODPRAZO");
}

std::vector<VendaDaCondicao> FVendaDasCondicoes(db::Conexao &conexao, const QString &codPrazo,
                                                const QString &codPrazo2)
{
    std::vector<VendaDaCondicao> condicoes;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT TIPOVENDA, UTILIZACONVENIO FROM CONDPAG WHERE CODPRAZO = :CODPRAZO OR "
                            "CODPRAZO = :CODPRAZO2"),
             {{QStringLiteral("CODPRAZO"), codPrazo}, {QStringLiteral("CODPRAZO2"), codPrazo2}}))
        condicoes.push_back({l.inteiro(u"TIPOVENDA"), l.texto(u"UTILIZACONVENIO")});
    return condicoes;
}

QStringList FCfopsSemReceber(db::Conexao &conexao)
{
    QStringList r;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT CFOP FROM CFOP WHERE UPPER(TRIM(GERARRECEBERCFOP)) = 'N' ORDER BY CFOP")))
        r << l.texto(u"CFOP").trimmed();
    return r;
}

bool FCfopCadastrado(db::Conexao &conexao, const QString &cfop)
{
    return existe(conexao, QStringLiteral("SELECT 1 FROM CFOP WHERE CFOP = :P"),
                  {{QStringLiteral("P"), cfop}});
}

CodigosDescricoes FCfops(db::Conexao &conexao)
{
    return codigosDescricoes(conexao, QStringLiteral("SELECT CFOP, DESCRICAO FROM CFOP ORDER BY CFOP"),
                             u"CFOP");
}

bool FCausaInventarioCadastrada(db::Conexao &conexao, const QString &codCausa)
{
    return existe(conexao, QStringLiteral("SELECT 1 FROM CAUSINV WHERE CODCAUSA = :P"),
                  {{QStringLiteral("P"), codCausa}});
}

bool FSegmentoCadastrado(db::Conexao &conexao, const QString &codSegmento)
{
    return existe(conexao, QStringLiteral("SELECT 1 FROM CADSEGM WHERE CODSEGMENTO = :P"),
                  {{QStringLiteral("P"), codSegmento}});
}

bool FTipoFornecedorCadastrado(db::Conexao &conexao, const QString &codTipo)
{
    return existe(conexao, QStringLiteral("SELECT 1 FROM TIPOFOR WHERE CODTIPO = :P"),
                  {{QStringLiteral("P"), codTipo}});
}

CodigosDescricoes FClassesCliente(db::Conexao &conexao)
{
    return codigosDescricoes(conexao,
                             QStringLiteral("SELECT CODCLASCLI, DESCRICAO FROM CLASCLI ORDER BY CODCLASCLI"),
                             u"CODCLASCLI");
}

const shell::PesquisaCampo &pesquisaSegmentos()
{
    static const shell::PesquisaCampo p{QStringLiteral("CADSEGM"), QStringLiteral("CODSEGMENTO"),
                                        QStringLiteral("DESCRICAO")};
    return p;
}

const shell::PesquisaCampo &pesquisaTiposDocumento()
{
    static const shell::PesquisaCampo p{QStringLiteral("TIPODOC"), QStringLiteral("TIPODOCTO"),
                                        QStringLiteral("DESCTIPO")};
    return p;
}

const shell::PesquisaCampo &pesquisaOperacoes()
{
    static const shell::PesquisaCampo p{QStringLiteral("CDOPERC"), QStringLiteral("CODOPER"),
                                        QStringLiteral("DESCRICAO")};
    return p;
}

const shell::PesquisaCampo &pesquisaCondicoes()
{
    static const shell::PesquisaCampo p{QStringLiteral("CONDPAG"), QStringLiteral("CODPRAZO"),
                                        QStringLiteral("DESCRICAO")};
    return p;
}

const shell::PesquisaCampo &pesquisaCfop()
{
    static const shell::PesquisaCampo p{QStringLiteral("CFOP"), QStringLiteral("CFOP"),
                                        QStringLiteral("DESCRICAO")};
    return p;
}

namespace {

OperacaoCadastrada operacaoDaLinha(const db::Linha &l)
{
    return {l.texto(u"CODOPER").trimmed(), l.texto(u"DESCRICAO").trimmed(), l.texto(u"TPOPERACAO").trimmed(),
            l.texto(u"ATIVO").trimmed(),   l.texto(u"DEVVENDA").trimmed(),  l.texto(u"ATUALEST").trimmed(),
            l.texto(u"INTCXA").trimmed(),  l.texto(u"GERAREC").trimmed(),   l.texto(u"GERACTB").trimmed()};
}

const char *const kColunasOperacao =
    "CODOPER, DESCRICAO, TPOPERACAO, ATIVO, DEVVENDA, ATUALEST, INTCXA, GERAREC, GERACTB";

} // namespace

db::Resultado FAbrePlanoFinanciamento(db::Conexao &conexao, const QString &codFinanceira,
                                      const QString &codFormaPgto, const QString &codPlano)
{
    return conexao.consultar(
        QStringLiteral("SELECT * FROM PLANOSFINANC WHERE CODFINANCEIRA = :F AND CODFORMAPGTO = :P AND "
                       "CODPLANO = :C"),
        {{QStringLiteral("F"), codFinanceira.trimmed()},
         {QStringLiteral("P"), codFormaPgto},
         {QStringLiteral("C"), codPlano.trimmed()}});
}

std::optional<OperacaoCadastrada> FOperacaoCadastrada(db::Conexao &conexao, const QString &codOper)
{
    const db::Resultado r = shell::FConsultaUmaVez(
        conexao,
        QStringLiteral("SELECT %1 FROM CDOPERC WHERE CODOPER = :PCod").arg(QLatin1String(kColunasOperacao)),
        {{QStringLiteral("PCod"), codOper}}, {QStringLiteral("CDOPERC")});
    if (r.vazio())
        return std::nullopt;
    return operacaoDaLinha(r.primeira());
}

QString FNopDaOperacao(db::Conexao &conexao, const QString &codOper)
{
    const db::Resultado r = conexao.consultar(QStringLiteral("SELECT NOP FROM CDOPERC WHERE CODOPER = :PCod"),
                                              {{QStringLiteral("PCod"), codOper}});
    return r.vazio() ? QString() : r.primeira().texto(u"NOP").trimmed();
}

std::vector<OperacaoCadastrada> FOperacoesCadastradas(db::Conexao &conexao)
{
    std::vector<OperacaoCadastrada> r;
    for (const db::Linha &l : conexao.consultar(QStringLiteral("SELECT %1 FROM CDOPERC ORDER BY DESCRICAO")
                                                    .arg(QLatin1String(kColunasOperacao))))
        r.push_back(operacaoDaLinha(l));
    return r;
}

std::vector<OperacaoCadastrada> FOperacoesVendaPdv(db::Conexao &conexao, const QStringList &codigos)
{
    QString sql = QStringLiteral("SELECT %1 FROM CDOPERC WHERE (ATIVO = 'S' OR ATIVO IS NULL) AND "
                                 "TPOPERACAO IN ('2', '3', '4')")
                      .arg(QLatin1String(kColunasOperacao));
    // A listed code wider than the column is no operation's: it matches nothing, as it would stored.
    const int largura = shell::FLarguraCampo(conexao, QStringLiteral("CDOPERC"), QStringLiteral("CODOPER"));
    QStringList validos;
    for (const QString &c : codigos)
        if (largura < 0 || c.size() <= largura)
            validos << c;
    if (!codigos.isEmpty() && validos.isEmpty())
        return {};
    if (!validos.isEmpty()) {
        QStringList marcas;
        for (int i = 0; i < validos.size(); ++i)
            marcas << QStringLiteral(":PCOD%1").arg(i);
        sql += QStringLiteral(" AND CODOPER IN (%1)").arg(marcas.join(QStringLiteral(", ")));
    }
    db::Comando q = conexao.preparar(sql + QStringLiteral(" ORDER BY DESCRICAO"));
    for (int i = 0; i < validos.size(); ++i)
        q.bind(QStringLiteral("PCOD%1").arg(i), validos.at(i));
    std::vector<OperacaoCadastrada> r;
    for (const db::Linha &l : q.executar())
        r.push_back(operacaoDaLinha(l));
    return r;
}

namespace {

// The active operations of the types given (a fixed list of literals), restricted to `codigos` (bound).
db::Resultado operacoesAtivasDosTipos(db::Conexao &conexao, const char *tipos, const QStringList &codigos)
{
    QString sql =
        QStringLiteral("SELECT * FROM CDOPERC WHERE (ATIVO = 'S' OR ATIVO IS NULL) AND TPOPERACAO IN ") +
        QString::fromLatin1(tipos);
    const int largura = shell::FLarguraCampo(conexao, QStringLiteral("CDOPERC"), QStringLiteral("CODOPER"));
    QStringList validos;
    for (const QString &c : codigos)
        if (largura < 0 || c.size() <= largura)
            validos << c;
    if (!codigos.isEmpty() && validos.isEmpty())
        return {};
    if (!validos.isEmpty()) {
        QStringList marcas;
        for (int i = 0; i < validos.size(); ++i)
            marcas << QStringLiteral(":PCOD%1").arg(i);
        sql += QStringLiteral(" AND CODOPER IN (%1)").arg(marcas.join(QStringLiteral(", ")));
    }
    db::Comando q = conexao.preparar(sql + QStringLiteral(" ORDER BY DESCRICAO"));
    for (int i = 0; i < validos.size(); ++i)
        q.bind(QStringLiteral("PCOD%1").arg(i), validos.at(i));
    return q.executar();
}

} // namespace

db::Resultado FOperacoesEntradaNf(db::Conexao &conexao, const QStringList &codigos)
{
    return operacoesAtivasDosTipos(conexao, "('1', '2', '3', '4', 'A', 'B', 'C', 'D')", codigos);
}

db::Resultado FOperacoesEntradaProdutos(db::Conexao &conexao, const QStringList &codigos)
{
    return operacoesAtivasDosTipos(conexao, "('9')", codigos);
}

void PCopiaAtualizaEstoque(db::Conexao &conexao, const QString &deOperacao, const QString &paraOperacao)
{
    conexao.executar(QStringLiteral("UPDATE CDOPERC SET ATUALEST = (SELECT O.ATUALEST FROM CDOPERC O WHERE "
                                    "O.CODOPER = :PDe) WHERE CODOPER = :PPara"),
                     {{QStringLiteral("PDe"), deOperacao}, {QStringLiteral("PPara"), paraOperacao}});
}

CodigosDescricoes FTiposDocumento(db::Conexao &conexao)
{
    CodigosDescricoes lista;
    for (const db::Linha &l :
         conexao.consultar(QStringLiteral("SELECT TIPODOCTO, DESCTIPO FROM TIPODOC ORDER BY TIPODOCTO")))
        lista.emplace_back(l.texto(u"TIPODOCTO").trimmed(), l.texto(u"DESCTIPO").trimmed());
    return lista;
}

CodigosDescricoes FTiposLancamento(db::Conexao &conexao)
{
    return codigosDescricoes(conexao, QStringLiteral("SELECT CODIGO, DESCRICAO FROM TIPOLAN ORDER BY CODIGO"),
                             u"CODIGO");
}

std::optional<QString> FTipoDoLancamento(db::Conexao &conexao, const QString &codigo)
{
    const db::Resultado r = conexao.consultar(QStringLiteral("SELECT TIPO FROM TIPOLAN WHERE CODIGO = :C"),
                                              {{QStringLiteral("C"), codigo.trimmed()}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"TIPO").trimmed();
}

std::optional<OperacaoNFe> FOperacaoNFe(db::Conexao &conexao, const QString &codOper)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT DESCRICAO, TPOPERACAO, NFEAJUSTE, IPINFNAODESTACA FROM CDOPERC WHERE CODOPER = :C"),
        {{QStringLiteral("C"), codOper}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return OperacaoNFe{l.texto(u"DESCRICAO").trimmed(), l.texto(u"TPOPERACAO").trimmed(),
                       l.texto(u"NFEAJUSTE").trimmed(),
                       l.texto(u"IPINFNAODESTACA").trimmed().toUpper() == QLatin1String("S")};
}

std::optional<TransportadoraNFe> FTransportadoraNFe(db::Conexao &conexao, const QString &codTranspt)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT NOME, CGCCPF, INSCEST, ENDERECO, CODCIDADE, ESTADO, "
                                         "CODEMFORNECE, PESSOA_FJ, PLACA FROM TRANSPT "
                                         "WHERE CODTRANSPT = :C"),
                          {{QStringLiteral("C"), codTranspt}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return TransportadoraNFe{
        l.texto(u"NOME").trimmed(),         l.texto(u"CGCCPF").trimmed(),    l.texto(u"INSCEST").trimmed(),
        l.texto(u"ENDERECO").trimmed(),     l.texto(u"CODCIDADE").trimmed(), l.texto(u"ESTADO").trimmed(),
        l.texto(u"CODEMFORNECE").trimmed(), l.texto(u"PESSOA_FJ").trimmed(), l.texto(u"PLACA").trimmed()};
}

shell::PesquisaPorNome FPesquisaTransportadoras(db::Conexao &conexao, const QString &texto, int limite)
{
    return shell::PesquisaPorNome(
        conexao, {QStringLiteral("TRANSPT"), QStringLiteral("CODTRANSPT"), QStringLiteral("NOME"), 4}, texto,
        false, limite);
}

} // namespace cadastros
