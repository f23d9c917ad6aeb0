#include "ContratosCombustivel.h"
#include "GravaEmTransacao.h"

#include "registers/AcessoCadastros.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "station/MensagensPosto.h"
#include "station/RecusaPosto.h"

#include <algorithm>

namespace posto {

namespace {

db::Valor chave(bool ligada)
{
    // Switches hold "S" when on and nothing when off.
    return ligada ? db::Valor{QStringLiteral("S")} : db::Nulo;
}

bool ligada(const db::Linha &l, QStringView coluna)
{
    return l.texto(coluna).trimmed() == QLatin1String("S");
}

void excluiListas(db::Conexao &c, const QString &codCliente)
{
    for (const char *tabela : {"CLIENTEPLACA", "CLIENTEPROM", "PRODUTOAUT"})
        c.executar(QStringLiteral("DELETE FROM %1 WHERE CODCLIENTE = :C").arg(QLatin1String(tabela)),
                   {{QStringLiteral("C"), codCliente}});
}

} // namespace

namespace {

shell::CampoCadastro campo(const char *nome, shell::TipoCampo tipo, int largura, const char *rotulo,
                           const char *grupo, bool aoLado = false)
{
    return {.campo = QLatin1String(nome),
            .tipo = tipo,
            .largura = largura,
            .rotulo = QString::fromUtf8(rotulo),
            .grupo = QString::fromUtf8(grupo),
            .aoLado = aoLado};
}

shell::CampoCadastro chaveLigada(const char *nome, const char *rotulo, bool aoLado = false)
{
    return campo(nome, shell::TipoCampo::Marca, 1, rotulo, "Configurações", aoLado);
}

} // namespace

const shell::DescricaoCadastro &descricaoContratos()
{
    using shell::TipoCampo;
    static const shell::PesquisaCampo prazos{QStringLiteral("CONDPAG"), QStringLiteral("CODPRAZO"),
                                             QStringLiteral("DESCRICAO")};
    static const shell::ListaCadastro lista{
        .titulo = QStringLiteral("Relatorio de Autorizacao de Abastecimento"),
        .largura = 100,
        .colunas = {{.campo = QStringLiteral("CODCLIENTE"), .coluna = 0, .titulo = QStringLiteral("CLIENTE")},
                    {.campo = QStringLiteral("DATAAUT"),
                     .coluna = 70,
                     .titulo = QStringLiteral("DATA AUT.")}},
    };
    static const shell::DescricaoCadastro d = [] {
        shell::CampoCadastro data = campo("DATAAUT", TipoCampo::Data, 10, "Data da Autorização", "Pagamento");
        data.obrigatorio = true;
        data.mensagemBranco = QStringLiteral("Data da Autorização não pode ficar em branco!");
        shell::CampoCadastro tipo =
            campo("TIPOPAGTO", TipoCampo::Inteiro, 1, "Forma de Pagto.", "Pagamento", true);
        tipo.valores = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
        tipo.legendas = {QStringLiteral("Dia fixo do mês"), QStringLiteral("Pagto. a Prazo"),
                         QStringLiteral("Dia fixo Semanal")};
        shell::CampoCadastro prazo = campo("CODPRAZO", TipoCampo::Pesquisa, 3, "Prazo Pgto.", "Pagamento");
        prazo.pesquisa = &prazos;
        prazo.mensagemValores = QStringLiteral("Codigo do prazo não cadastrado !");
        return shell::DescricaoCadastro{
            .nomeForm = QStringLiteral("FAutAbast"),
            .titulo = QStringLiteral("Contrato de Abastecimento"),
            .tabela = QStringLiteral("CLIENTEAUT"),
            .entidade = QStringLiteral("Cliente;o"),
            .chave = {.campo = QStringLiteral("CODCLIENTE"),
                      .tipo = TipoCampo::Codigo,
                      .largura = 8,
                      .rotulo = QStringLiteral("Cliente")},
            .campos = {data, tipo, prazo,
                       campo("DIAVENC", TipoCampo::Inteiro, 2, "Dia de vencimento", "Pagamento"),
                       campo("PAGTOQUINZENAL", TipoCampo::Marca, 1, "Pagamento Quinzenal", "Pagamento", true),
                       campo("DIASEMANAL", TipoCampo::Inteiro, 1, "Dia semanal (1 Domingo a 7 Sábado)",
                             "Pagamento", true),
                       campo("CARENCIA", TipoCampo::Inteiro, 2, "Dias de carência:", "Pagamento", true),
                       chaveLigada("EXIGEAUT", "Exige autorização no abastecimento"),
                       chaveLigada("PLACAOBRIGATORIA", "Placa obrigatória na venda", true),
                       chaveLigada("IMPRIMENOTINHA", "Imprime Notinha no Cupom", true),
                       chaveLigada("EXIGEKM", "Exige KM no abastecimento"),
                       chaveLigada("USACARTAFRETE", "Utiliza Carta Frete", true),
                       chaveLigada("USANOTINHAS", "Utiliza notinha(s)", true),
                       chaveLigada("USACTF", "Utiliza CTF", true),
                       chaveLigada("SOMENTECHEQUE", "Venda somente com cheque", true),
                       chaveLigada("USAVALE", "Utiliza vale adiantamento", true),
                       campo("LIMITEVALE", TipoCampo::Valor, 12, "Vr Limite Vale R$", "Configurações", true)},
            .mensagens = {.chaveEmBranco = posto::kMsgClienteEmBranco,
                          .chaveJaCadastrada = QStringLiteral("Cliente já foi autorizado !"),
                          .chaveNaoCadastrada = QStringLiteral("Cliente não foi autorizado !"),
                          .tabelaVazia = posto::kMsgSemClienteAutorizado,
                          .confirmaExclusao =
                              QStringLiteral("Confirma Exclusão da Autorização do Cliente ?")},
            .lista = &lista,
        };
    }();
    return d;
}

PlacaDigitada FFormataPlaca(const QString &digitado, const QStringList &outras)
{
    PlacaDigitada r;
    QString &p = r.placa;
    p = digitado.trimmed().toUpper();
    const QString campo = QStringLiteral("GridPlacas");
    if (p.isEmpty())
        recusaInformacao(r, QStringLiteral("A placa não pode ficar em branco!"), campo);
    else if (p.size() != (p.contains(QLatin1Char('-')) ? 8 : 7))
        recusaInformacao(r, QStringLiteral("Placa inválida!"), campo);
    else {
        if (!p.contains(QLatin1Char('-')))
            p = p.left(3) + QLatin1Char('-') + p.mid(3);
        if (outras.contains(p))
            recusaInformacao(r, QStringLiteral("A placa ") + p + QStringLiteral(" já exite na lista!"),
                             campo);
    }
    return r;
}

QString FValidaClienteContrato(db::Conexao &conexao, const QString &digitado, shell::ModoTela modo,
                               QString &codigo, QString &nome)
{
    codigo.clear();
    nome.clear();
    // A blank code would make the lists' deletions select every client's rows.
    if (digitado.trimmed().isEmpty())
        return posto::kMsgClienteEmBranco;
    const QString c = shell::FZeroEsquerda(digitado, 8);
    const auto cli = shell::nomeCadastrado(conexao, shell::pesquisaClientes(), c);
    if (!cli)
        return shell::kMsgClienteNaoCadastradoEspaco;
    const bool temContrato =
        !conexao
             .consultar(QStringLiteral("SELECT 1 AS X FROM CLIENTEAUT WHERE CODCLIENTE = :C"),
                        {{QStringLiteral("C"), c}})
             .vazio();
    if (modo == shell::ModoTela::Inclusao && temContrato)
        return QStringLiteral("Cliente já foi autorizado !");
    if (modo != shell::ModoTela::Inclusao && !temContrato)
        return QStringLiteral("Cliente não foi autorizado !");
    codigo = c;
    nome = cli->trimmed();
    return {};
}

QString FValidaContrato(db::Conexao &conexao, const ContratoAbastecimento &c, QString &campo)
{
    campo = QStringLiteral("DATA");
    if (!c.dataAut.isValid())
        return QStringLiteral("Data da Autorização não pode ficar em branco!");
    campo = QStringLiteral("PRAZO");
    if (c.tipoPagto == TipoPagamento::Prazo) {
        if (c.codPrazo.trimmed().isEmpty()) {
            if (c.usaVale) {
                campo = QStringLiteral("VALE");
                return QStringLiteral(
                    "para utilizar vale adiantamento é necessário cadastrar um prazo de pagamento!");
            }
            return QStringLiteral("Codigo do prazo não pode ficar em branco !");
        }
        if (!cadastros::FCondicaoCadastrada(conexao, shell::FZeroEsquerda(c.codPrazo, 3)))
            return QStringLiteral("Codigo do prazo não cadastrado !");
    }
    campo = QStringLiteral("DIAVENC");
    if (c.tipoPagto == TipoPagamento::DiaFixoMes) {
        // A day of 0 becomes day 1 on saving; negative ones are refused.
        if (c.diaVenc < 0)
            return QStringLiteral("O dia do vencimento tem que ser maior que zero!");
        if (c.quinzenal && c.diaVenc > 15)
            return QStringLiteral("O dia do vencimento tem que ser menor que quinze!");
        if (c.diaVenc > 31)
            return QStringLiteral("O dia do vencimento tem que ser menor que trinta e um!");
    }
    campo = QStringLiteral("LIMITE");
    if (c.limiteVale.sinal() > 0 && !c.usaVale)
        return QStringLiteral("Favor marcar a opção \"Utiliza vale adiantamento\"!");
    campo.clear();
    return {};
}

std::optional<ContratoAbastecimento> FLeContrato(db::Conexao &conexao, const QString &codCliente)
{
    const db::ListaParametros p{{QStringLiteral("pCodCliente"), codCliente}};
    // Both tables have CODCLIENTE: the condition names its table.
    const auto r = conexao.consultar(
        QStringLiteral(
            "SELECT CLIENTEAUT.*, CLIENTE.NOME FROM CLIENTEAUT LEFT JOIN CLIENTE ON "
            "(CLIENTEAUT.CODCLIENTE = CLIENTE.CODCLIENTE) WHERE (CLIENTEAUT.CODCLIENTE = :pCodCliente)"),
        p);
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    ContratoAbastecimento c;
    c.codCliente = l.texto(u"CODCLIENTE").trimmed();
    c.nomeCliente = l.texto(u"NOME").trimmed();
    c.dataAut = l.data(u"DATAAUT");
    c.exigeAut = ligada(l, u"EXIGEAUT");
    c.placaObrigatoria = ligada(l, u"PLACAOBRIGATORIA");
    c.imprimeNotinha = ligada(l, u"IMPRIMENOTINHA");
    c.exigeKm = ligada(l, u"EXIGEKM");
    c.cartaFrete = ligada(l, u"USACARTAFRETE");
    c.notinhas = ligada(l, u"USANOTINHAS");
    c.ctf = ligada(l, u"USACTF");
    c.somenteCheque = ligada(l, u"SOMENTECHEQUE");
    c.usaVale = ligada(l, u"USAVALE");
    c.limiteVale = l.decimal(u"LIMITEVALE");
    c.tipoPagto = TipoPagamento(std::clamp<int>(int(l.inteiro(u"TIPOPAGTO")), 0, 2));
    c.diaVenc = int(l.inteiro(u"DIAVENC"));
    c.quinzenal = ligada(l, u"PAGTOQUINZENAL");
    c.codPrazo = l.texto(u"CODPRAZO").trimmed();
    c.diaSemanal = int(l.inteiro(u"DIASEMANAL"));
    c.carencia = int(l.inteiro(u"CARENCIA"));
    for (const db::Linha &pl :
         conexao.consultar(QStringLiteral("SELECT * FROM CLIENTEPLACA WHERE (CODCLIENTE = :pCodCliente)"), p))
        c.placas.push_back({pl.texto(u"PLACA").trimmed(), pl.texto(u"VEICULO").trimmed()});
    for (const db::Linha &pr : conexao.consultar(
             QStringLiteral(
                 "SELECT CLIENTEPROM.*, PRODUTO.DESCRICAO FROM CLIENTEPROM LEFT JOIN PRODUTO ON "
                 "(CLIENTEPROM.CODPROD = PRODUTO.CODPROD) WHERE (CLIENTEPROM.CODCLIENTE = :pCodCliente) "
                 "ORDER BY CLIENTEPROM.CODCLIENTE, CLIENTEPROM.CODPROD, CLIENTEPROM.CODGRADE"),
             p))
        c.precos.push_back({pr.texto(u"CODPROD").trimmed(), pr.texto(u"DESCRICAO").trimmed(),
                            pr.decimal(u"PRECOPROM"), pr.decimal(u"QUANTMAX"), pr.decimal(u"VALORMAX")});
    for (const db::Linha &pa : conexao.consultar(
             QStringLiteral(
                 "SELECT PRODUTOAUT.*, PRODUTO.DESCRICAO FROM PRODUTOAUT LEFT JOIN PRODUTO ON "
                 "(PRODUTOAUT.CODPROD = PRODUTO.CODPROD) WHERE (PRODUTOAUT.CODCLIENTE = :pCodCliente) "
                 "ORDER BY PRODUTOAUT.CODCLIENTE, PRODUTOAUT.CODPROD, PRODUTOAUT.CODGRADE"),
             p))
        c.autorizados.push_back({pa.texto(u"CODPROD").trimmed(), pa.texto(u"DESCRICAO").trimmed(), Decimal(0),
                                 pa.decimal(u"QUANTMAX"), pa.decimal(u"VALORMAX")});
    return c;
}

void PGravaContrato(db::Conexao &conexao, shell::Sessao sessao, const ContratoAbastecimento &c, bool inclusao)
{
    if (c.codCliente.trimmed().isEmpty())
        throw shell::ErroNegocio(posto::kMsgClienteEmBranco);
    const QString cli = c.codCliente.trimmed();
    PGravaEmTransacao(conexao, QStringLiteral("Erro ao gravar o contrato do cliente:\r"), [&] {
        if (inclusao)
            conexao.executar(QStringLiteral("INSERT INTO CLIENTEAUT (CODCLIENTE) VALUES (:C)"),
                             {{QStringLiteral("C"), cli}});
        const bool dia = c.tipoPagto == TipoPagamento::DiaFixoMes;
        const bool semanal = c.tipoPagto == TipoPagamento::DiaFixoSemanal;
        auto cmd = conexao.preparar(QStringLiteral(
            "UPDATE CLIENTEAUT SET DATAAUT = :DATAAUT, EXIGEAUT = :EXIGEAUT, IMPRIMENOTINHA = "
            ":IMPRIMENOTINHA, "
            "PLACAOBRIGATORIA = :PLACAOBRIGATORIA, EXIGEKM = :EXIGEKM, USACARTAFRETE = :USACARTAFRETE, "
            "USANOTINHAS = :USANOTINHAS, USAVALE = :USAVALE, LIMITEVALE = :LIMITEVALE, USACTF = :USACTF, "
            "SOMENTECHEQUE = :SOMENTECHEQUE, CARENCIA = :CARENCIA, TIPOPAGTO = :TIPOPAGTO, "
            "CODPRAZO = :CODPRAZO, DIASEMANAL = :DIASEMANAL, "
            // Under the other patterns the due day and fortnightly switch keep what the row held.
            "DIAVENC = CASE WHEN :DIA = 1 THEN :DIAVENC ELSE DIAVENC END, "
            "PAGTOQUINZENAL = CASE WHEN :DIA = 1 THEN :PAGTOQUINZENAL ELSE PAGTOQUINZENAL END "
            "WHERE CODCLIENTE = :C"));
        cmd.bind(u"DATAAUT", c.dataAut)
            .bind(u"EXIGEAUT", chave(c.exigeAut))
            .bind(u"IMPRIMENOTINHA", chave(c.imprimeNotinha))
            .bind(u"PLACAOBRIGATORIA", chave(c.placaObrigatoria))
            .bind(u"EXIGEKM", chave(c.exigeKm))
            .bind(u"USACARTAFRETE", chave(c.cartaFrete))
            .bind(u"USANOTINHAS", chave(c.notinhas))
            .bind(u"USAVALE", chave(c.usaVale))
            .bind(u"LIMITEVALE", c.limiteVale)
            .bind(u"USACTF", chave(c.ctf))
            .bind(u"SOMENTECHEQUE", chave(c.somenteCheque))
            .bind(u"CARENCIA", std::int64_t(c.carencia))
            .bind(u"TIPOPAGTO", std::int64_t(int(c.tipoPagto)))
            .bind(u"CODPRAZO", c.tipoPagto == TipoPagamento::Prazo
                                   ? db::Valor{shell::FZeroEsquerda(c.codPrazo, 3)}
                                   : db::Valor{QString()})
            .bind(u"DIASEMANAL", std::int64_t(semanal ? c.diaSemanal : 0))
            .bind(u"DIA", std::int64_t(dia ? 1 : 0))
            .bind(u"DIAVENC", std::int64_t(c.diaVenc <= 0 ? 1 : c.diaVenc))
            .bind(u"PAGTOQUINZENAL", chave(c.quinzenal))
            .bind(u"C", cli);
        cmd.executar();
        excluiListas(conexao, cli);
        for (const PlacaContrato &p : c.placas)
            if (!p.placa.trimmed().isEmpty())
                conexao.executar(
                    QStringLiteral(
                        "INSERT INTO CLIENTEPLACA (CODCLIENTE, PLACA, VEICULO) VALUES (:C, :P, :V)"),
                    {{QStringLiteral("C"), cli},
                     {QStringLiteral("P"), p.placa.trimmed()},
                     {QStringLiteral("V"), p.veiculo}});
        for (const ProdutoContrato &p : c.precos)
            if (!p.codProd.trimmed().isEmpty())
                conexao.executar(
                    QStringLiteral("INSERT INTO CLIENTEPROM (CODCLIENTE, CODPROD, CODGRADE, PRECOPROM, "
                                   "QUANTMAX, VALORMAX) VALUES (:C, :P, '0000', :PR, :Q, :V)"),
                    {{QStringLiteral("C"), cli},
                     {QStringLiteral("P"), p.codProd.trimmed()},
                     {QStringLiteral("PR"), p.preco},
                     {QStringLiteral("Q"), p.quantMax},
                     {QStringLiteral("V"), p.valorMax}});
        for (const ProdutoContrato &p : c.autorizados)
            if (!p.codProd.trimmed().isEmpty())
                conexao.executar(
                    QStringLiteral("INSERT INTO PRODUTOAUT (CODCLIENTE, CODPROD, CODGRADE, QUANTMAX, "
                                   "VALORMAX) VALUES (:C, :P, '0000', :Q, :V)"),
                    {{QStringLiteral("C"), cli},
                     {QStringLiteral("P"), p.codProd.trimmed()},
                     {QStringLiteral("Q"), p.quantMax},
                     {QStringLiteral("V"), p.valorMax}});
    });
    if (!sessao.UsarIntegracao)
        return;
    // The contract row as saved, its fields in table order.
    std::vector<shell::CampoIntegracao> campos;
    const auto r = conexao.consultar(QStringLiteral("SELECT * FROM CLIENTEAUT WHERE CODCLIENTE = :C"),
                                     {{QStringLiteral("C"), cli}});
    if (!r.vazio())
        for (int i = 0; i < r.primeira().quantidade(); ++i)
            campos.push_back({r.primeira().valor(i)});
    shell::PGravaMvInteg(conexao, QStringLiteral("CLIENTEAUT"), cli + QLatin1Char(';'),
                         inclusao ? QStringLiteral("I") : QStringLiteral("A"), campos,
                         QStringLiteral("ClienteAut"));
}

void PExcluiContrato(db::Conexao &conexao, const QString &codCliente)
{
    const QString cli = codCliente.trimmed();
    if (cli.isEmpty())
        throw shell::ErroNegocio(posto::kMsgClienteEmBranco);
    PGravaEmTransacao(conexao, QStringLiteral("Erro ao excluir o contrato do cliente:\r"), [&] {
        conexao.executar(QStringLiteral("DELETE FROM CLIENTEAUT WHERE CODCLIENTE = :C"),
                         {{QStringLiteral("C"), cli}});
        excluiListas(conexao, cli);
    });
}

std::vector<ContratoListado> FListaContratos(db::Conexao &conexao, const QDate &inicio, const QDate &fim)
{
    std::vector<ContratoListado> l;
    for (const db::Linha &r : conexao.consultar(
             QStringLiteral("SELECT CLIENTEAUT.CODCLIENTE, CLIENTEAUT.DATAAUT, CLIENTE.NOME FROM CLIENTEAUT "
                            "LEFT JOIN CLIENTE ON (CLIENTEAUT.CODCLIENTE = CLIENTE.CODCLIENTE) "
                            "WHERE (CLIENTEAUT.DATAAUT BETWEEN :pDataIni AND :pDataFim) "
                            "ORDER BY CLIENTEAUT.DATAAUT, CLIENTEAUT.CODCLIENTE"),
             {{QStringLiteral("pDataIni"), inicio}, {QStringLiteral("pDataFim"), fim}}))
        l.push_back({r.texto(u"CODCLIENTE").trimmed(), r.texto(u"NOME").trimmed(),
                     db::paraData(r.valor(u"DATAAUT"))});
    return l;
}

shell::PedidoLista FRelatorioContratos(db::Conexao &conexao, const shell::Sessao &sessao, const QDate &inicio,
                                       const QDate &fim)
{
    shell::PedidoLista p =
        shell::FPedidoListaAtual(sessao, QStringLiteral("Relatorio de Autorizacao de Abastecimento"));
    p.direita3 = QStringLiteral("Periodo de ") + inicio.toString(QStringLiteral("dd/MM/yyyy")) +
                 QStringLiteral(" a ") + fim.toString(QStringLiteral("dd/MM/yyyy"));
    p.largura = 100;
    p.opcaoMenu = QStringLiteral("FAutAbast");
    const QString igual = shell::FReplica(QStringLiteral("="), p.largura);
    const QString traco = shell::FReplica(QStringLiteral("-"), p.largura);
    for (const ContratoListado &c : FListaContratos(conexao, inicio, fim)) {
        p.linhas.push_back(
            {{{0, QStringLiteral("CLIENTE: ") + c.codCliente + QStringLiteral(" - ") + c.nome},
              {70, QStringLiteral("DATA AUT.: ") + c.dataAut.toString(QStringLiteral("dd/MM/yyyy"))}}});
        const auto placas = conexao.consultar(
            QStringLiteral("SELECT PLACA, VEICULO FROM CLIENTEPLACA WHERE (CODCLIENTE = :pCodCliente)"),
            {{QStringLiteral("pCodCliente"), c.codCliente}});
        p.linhas.push_back({{{0, igual}}});
        if (placas.vazio()) {
            p.linhas.push_back({{{0, QStringLiteral("SEM PLACAS CADASTRADAS")}}});
            p.linhas.push_back({{{0, igual}}});
        } else {
            p.linhas.push_back({{{0, QStringLiteral("PLACA")}, {20, QStringLiteral("VEICULO")}}});
            p.linhas.push_back({{{0, igual}}});
            for (const db::Linha &pl : placas)
                p.linhas.push_back(
                    {{{0, pl.texto(u"PLACA").trimmed()}, {20, pl.texto(u"VEICULO").trimmed()}}});
        }
        p.linhas.push_back({{{0, traco}}});
        p.linhas.push_back({});
    }
    return p;
}

db::Resultado FConsultaClientesCF(db::Conexao &conexao, const QString &parteNome, const QString &codCliente,
                                  bool somenteCartaFrete)
{
    QString sql = QStringLiteral("SELECT CLIENTE.NOME AS NOMECLIENTE, CLIENTE.CODCLIENTE AS CODCLI, "
                                 "CLIENTEAUT.USACARTAFRETE AS CARTAFRETE, "
                                 "CLIENTEAUT.USANOTINHAS AS NOTINHAS, CLIENTEAUT.USACTF AS CTF FROM CLIENTE "
                                 "LEFT JOIN CLIENTEAUT ON CLIENTE.CODCLIENTE = CLIENTEAUT.CODCLIENTE "
                                 "WHERE (CLIENTEAUT.USACTF = 'S' OR CLIENTEAUT.USANOTINHAS = 'S')");
    const QString nome = parteNome.trimmed().toUpper();
    const QString codigo = codCliente.trimmed().isEmpty() ? QString() : shell::FZeroEsquerda(codCliente, 8);
    // The typed texts are bound; STARTING WITH keeps a typed "%" or "_" literal.
    if (!nome.isEmpty())
        sql += QStringLiteral(" AND CLIENTE.NOME STARTING WITH :PNOME");
    if (!codigo.isEmpty())
        sql += QStringLiteral(" AND CLIENTE.CODCLIENTE = :PCODCLIENTE");
    if (somenteCartaFrete)
        sql += QStringLiteral(" AND CLIENTEAUT.USACARTAFRETE = 'S'");
    sql += QStringLiteral(" ORDER BY CLIENTE.NOME ASC");
    auto cmd = conexao.preparar(sql);
    if (!nome.isEmpty())
        cmd.bind(u"PNOME", nome);
    if (!codigo.isEmpty())
        cmd.bind(u"PCODCLIENTE", codigo);
    return cmd.executar();
}

} // namespace posto
