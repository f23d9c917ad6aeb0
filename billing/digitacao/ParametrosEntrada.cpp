#include "ParametrosEntrada.h"

#include "billing/digitacao/MensagensEntrada.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Transacoes.h"
#include "shell/estoque/MvGeral.h"
#include "shell/inicio/Sondas.h"
#include "stock/ContextoPedido.h"

#include <QFile>
#include <QTextStream>

namespace faturamento {

namespace {

bool sim(db::Conexao &c, const char *tabela, const char *coluna)
{
    return shell::FParametroSim(c, tabela, coluna, shell::LeituraSim::SoMaiuscula);
}

int inteiro(db::Conexao &c, const char *tabela, const char *coluna, int padrao)
{
    bool ok = false;
    const int v = shell::FValorParametro(c, tabela, coluna).toInt(&ok);
    return ok ? v : padrao;
}

} // namespace

QStringList FOperacoesDoUsuario(db::Conexao &conexao, const QString &usuario)
{
    QStringList codigos;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT CODOPER FROM CDOPERC_CADUSUA WHERE USUARIO = :U ORDER BY CODOPER"),
             {{QStringLiteral("U"), usuario}}))
        codigos << l.texto(u"CODOPER").trimmed();
    return codigos;
}

bool FConectarBDAtivo(const QString &arquivo, QString &erro)
{
    erro.clear();
    QFile f(arquivo);
    if (!f.exists())
        return false;
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        erro = f.errorString();
        return false;
    }
    QTextStream in(&f);
    in.readLine(); // the server path, read by the start
    if (in.atEnd())
        return false;
    return in.readLine() == QLatin1String("CONECTARBD=S");
}

ParametrosEntrada FCriaEntrada(db::Conexao &conexao, const shell::Sessao &sessao, const QString &pastaAtual)
{
    ParametrosEntrada p;
    const QString filial = sessao.CodEmpresaAtual;
    p.legenda = kCaptionDigEmNf;
    if (!shell::FVerificaParametrosNFe(conexao, filial, p.legenda, p.avisos)) {
        p.inerte = true;
        return p;
    }
    shell::ParametrosLidosUmaVez lidos(conexao, {"PARAFAT", "PARATLM", "PARACAD", "PARAINT", "PARANF"});
    p.usaNFe = shell::FUsaNFe(conexao, filial);
    p.usaNFSe = shell::FUsaNFSe(conexao, filial);

    p.operacoesUsuario = FOperacoesDoUsuario(conexao, sessao.UsuarioAtual);
    for (const db::Linha &l : cadastros::FOperacoesEntradaNf(conexao, p.operacoesUsuario)) {
        OperacaoNf op;
        for (int i = 0; i < l.quantidade(); ++i)
            op.colunas.insert(l.colunas().nomes().at(i), db::paraTexto(l.valor(i)).trimmed());
        p.operacoes.push_back(std::move(op));
    }
    p.primeiraOperacaoBaseReduzida = !p.operacoes.empty() && p.operacoes.front().sim("ICMSBASEREDUZIDA");

    p.serialLongo = inteiro(conexao, "PARAFAT", "TAMANHOSERIAL", 0) >= 31;
    const db::Resultado layouts = conexao.consultar(
        QStringLiteral("SELECT COUNT(*) AS N FROM TABULANFEMP WHERE CODEMPRESA = :E AND FIXO = 'N' AND "
                       "SELECIONADO_IMPRESSO = 'S'"),
        {{QStringLiteral("E"), filial}});
    p.tabelaLayoutNf =
        layouts.primeira().inteiro(u"N") > 0 ? QStringLiteral("TABULANFEMP") : QStringLiteral("TABULANF");

    p.integraNfSaida = sim(conexao, "PARAINT", "INTEGRANFSAIDA");
    p.impPdvNaoFiscal = sim(conexao, "PARAINT", "IMPPDVNAOFISCAL");
    const QString liquida = shell::FValorParametro(conexao, "PARACAD", "LIQUIDARDOCAVISTAREC");
    p.liquidaDocAVista =
        (liquida == QLatin1String("N") || liquida == QLatin1String("2")) ? liquida : QStringLiteral("S");
    p.usarLog = sim(conexao, "PARACAD", "USARLOG");
    p.controleProjetos = sim(conexao, "PARAFAT", "USACONTROLEPROJETOS");
    p.pedeSegundoVendedor = sim(conexao, "PARAFAT", "PEDE2VENDEDORESNF");
    p.decimaisPreco = inteiro(conexao, "PARAFAT", "DECIMAISPRECODIGNF", 2);
    p.decimaisQuantidade = inteiro(conexao, "PARATLM", "DECIMAISQTDEDIGNF", 2);
    p.decimaisValorNota = shell::FDecimaisValorNota(conexao);
    p.usaOrcComProposta = sim(conexao, "PARATLM", "ORCCOMPROPOSTA");
    p.temTiposVenda = !conexao.consultar(QStringLiteral("SELECT FIRST 1 CODTVENDA FROM TIPOVENDA")).vazio();
    p.encerraPorEmpresa = estoque::FEncerraTemCodEmpresa(conexao);

    p.numerarPedAuto = shell::FValorParametro(conexao, "PARAFAT", "NUMERARPEDAUTO");
    p.umReceberPorNota = shell::FValorParametro(conexao, "PARAFAT", "UMRECEBERPORNOTA");
    p.clienteAvulso = shell::FValorParametro(conexao, "PARAFAT", "CLIENTEAV");
    p.geraNfClienteAv = sim(conexao, "PARAFAT", "GERANFCLIENTEAV");
    p.descontoCab = sim(conexao, "PARAFAT", "DESCONTOCAB");
    p.controleSerie = sim(conexao, "PARAFAT", "CONTROLESERIE");
    p.usaKit = sim(conexao, "PARAFAT", "USAKIT");
    p.controleLote = sim(conexao, "PARAFAT", "CONTROLELOTE");
    p.baixarLoteNaVenda = sim(conexao, "PARAFAT", "BAIXARLOTENAVENDA");
    p.placaVeiculoTransp = sim(conexao, "PARAFAT", "PLACAVEICULOTRANSP");
    p.avisarNOpErro = sim(conexao, "PARAFAT", "AVISARNOPERRO");
    p.avisaNaoExisteLote = inteiro(conexao, "PARAFAT", "AVISANAOEXISTELOTE", 0);
    p.confLoteSaida = inteiro(conexao, "PARAFAT", "CONFLOTESAIDA", 0);
    p.icmsFreteEstado = sim(conexao, "PARATLM", "ICMSFRETEESTADO");
    p.mudarComissaoNf = sim(conexao, "PARATLM", "MUDARCOMISSAONF");
    p.codOperProntaEntregaDev = shell::FValorParametro(conexao, "PARATLM", "CODOPERPRONTAENTREDEV");
    p.permiteAlterarCliente = sim(conexao, "PARANF", "PERMITEALTERARCLIENTE");
    p.informaImpostosDevolucao = sim(conexao, "PARANF", "INFORMAIMPOSTOSDEVOLUCAO");
    p.geraReceberBaseCfop = sim(conexao, "PARANF", "GERARECEBERBASECFOP");
    p.numeracaoSemConferencia = sessao.variante(QStringLiteral("NumeracaoPedidoSemConferencia"));

    QString erro;
    p.conectarBDAtivo = FConectarBDAtivo(pastaAtual + QStringLiteral("/Caminho.Dir"), erro);
    if (!erro.isEmpty()) {
        // The rest of the set-up is skipped, as an unreadable file leaves it.
        p.avisos.push_back({shell::TipoMensagem::Aviso, kMsgErroCaminhoDir.arg(erro)});
        return p;
    }
    if (sim(conexao, "PARAFAT", "IMPBOLETAAPOSFATURAR") &&
        shell::FValorParametro(conexao, "PARAFAT", "TIPOIMPBOLETA") != QLatin1String("M") &&
        shell::FValorParametro(conexao, "PARAFAT", "BANCOCARTBOLETANF").mid(3, 8).trimmed().isEmpty()) {
        p.imprimeBoletoAposFaturar = false;
        p.avisos.push_back({shell::TipoMensagem::Aviso, kMsgBoletoSemCarteira});
    }
    return p;
}

} // namespace faturamento
