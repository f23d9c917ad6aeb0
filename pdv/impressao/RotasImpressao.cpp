#include "pdv/impressao/RotasImpressao.h"

#include "clients/AcessoCliente.h"
#include "orders/Pedidos.h"
#include "pdv/EntregasPedido.h"
#include "pdv/GruposEtiqueta.h"
#include "pdv/impressao/ArquivoAuxiliarEcf.h"
#include "pdv/impressao/CarneLayout.h"
#include "pdv/impressao/Gaveta.h"
#include "pdv/impressao/ImpressaoPedido.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "security/SenhaLiberacao.h"
#include "shell/db/Conexao.h"
#include "shell/db/Erros.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

namespace pdv {

namespace {

const QString kTipoPdv = QStringLiteral("55");

bool daFilialSim(db::Conexao &c, const QString &coluna, const QString &filial)
{
    const db::Resultado r =
        c.consultar(QStringLiteral("SELECT %1 AS V FROM PARAMECF WHERE CODEMPRESA = :F").arg(coluna),
                    {{QStringLiteral("F"), filial}});
    return !r.vazio() && r.primeira().texto(u"V").trimmed() == QLatin1String("S");
}

bool impresso(const QString &opcao)
{
    return opcao == QLatin1String("V") || opcao == QLatin1String("I");
}

} // namespace

ParametrosImpressao FCarregaParametrosImpressao(db::Conexao &c, const QString &filial)
{
    ParametrosImpressao p;
    const auto bruto = [&c](const char *coluna) -> QString {
        if (!shell::FExisteCampo(c, QStringLiteral("PARATLM"), QString::fromLatin1(coluna)))
            return {};
        const db::Resultado r = c.consultar(
            QStringLiteral("SELECT FIRST 1 %1 AS V FROM PARATLM").arg(QString::fromLatin1(coluna)));
        return r.vazio() ? QString() : r.primeira().texto(u"V");
    };
    p.caminhoImpLaser = bruto("CAMINHOIMPLASER");
    p.caminhoImpLaser2 = bruto("CAMINHOIMPLASER2");
    p.imprimeAposF10 = shell::FParametroSim(c, "PARATLM", "IMPRIMEAPOSF10PDV");
    p.pedeSenhaReimpressao = shell::FParametroSim(c, "PARATLM", "PEDESENHAREIMPRESSAOPDV");
    p.usaPreVenda = daFilialSim(c, QStringLiteral("USAPREVENDA"), filial);
    p.mostraBotoesImportacao = daFilialSim(c, QStringLiteral("MOSTRABOTOESIMPORTACAO"), filial);
    p.altNumCop = shell::FParametroSim(c, "PARAFAT", "ALTNUMCOP");
    p.impPromissorias = shell::FParametroSim(c, "PARAFAT", "IMPPROMISSORIAS");
    p.carnePadrao = shell::FParametroSim(c, "PARAFAT", "CARNEPADRAO");
    p.carneRave = shell::FParametroSim(c, "PARAPDV", "CARNERAVE");
    p.gaveta = shell::FExisteCampo(c, QStringLiteral("PARAFAT"), QStringLiteral("GAVETABEMATECH"));
    p.naoVisualizaImpressao = shell::FParametroSim(c, "PARAPDV", "NAOVISUALIZAIMPRESSAO");
    p.gruposEtiqueta = FLeGruposEtiqueta(shell::FValorParametro(c, "PARATLM", "GRUPOETQPRODPDV"));
    return p;
}

DavSomenteFiscal FDavSomenteImpFiscal(db::Conexao &c, const QString &filial)
{
    DavSomenteFiscal d;
    try {
        const db::Resultado r = c.consultar(
            QStringLiteral("SELECT PARAMECF.IMPORTAPEDIDO, (SELECT FIRST 1 PARATLM.IMPRIMEDAVIMPFISCAL FROM "
                           "PARATLM) AS IMPRIMEDAVIMPFISCAL FROM PARAMECF WHERE PARAMECF.CODEMPRESA = :F"),
            {{QStringLiteral("F"), filial}});
        d.somenteFiscal = !r.vazio() &&
                          r.primeira().texto(u"IMPORTAPEDIDO").trimmed() == QLatin1String("S") &&
                          r.primeira().texto(u"IMPRIMEDAVIMPFISCAL").trimmed() == QLatin1String("S");
    } catch (const db::ErroBanco &e) {
        d.aviso = QStringLiteral("Problemas ao buscar campos da base de dados.\r") + e.mensagem() +
                  QStringLiteral("\rAtualizar a base de dados pode solucionar o problema.");
    }
    return d;
}

std::optional<int> FCopiasDigitadas(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 1;
    for (const QChar ch : t)
        if (!ch.isDigit() || ch.unicode() > 127)
            return std::nullopt;
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

QString FPortaGaveta(db::Conexao &conexao, const shell::Sessao &sessao)
{
    const std::optional<impressao::ConfiguracaoRelatorio> rel =
        impressao::buscaRelatorP(conexao, sessao, impressao::FChaveRelatorio(QStringLiteral("TabPDV")));
    return rel ? rel->porta.trimmed() : QString();
}

QString FControleFocoPdv(const QString &focoPdv)
{
    static const char *const controles[] = {"CodPedido", "PedidoCliente", "CodVendedor", "CodTVenda",
                                            "CodCliente2"};
    bool ok = focoPdv.trimmed().isEmpty();
    const int n = ok ? 0 : focoPdv.trimmed().toInt(&ok);
    return ok && n >= 0 && n <= 4 ? QString::fromLatin1(controles[n]) : QStringLiteral("CodVendedor");
}

RotasImpressao::RotasImpressao(db::Conexao &conexao, shell::Sessao sessao, IDialogosImpressao &dialogos,
                               ImpressoesPedido impressoes)
    : pastaAuxiliar(FPastaExportacaoPrograma()), m_conexao(conexao), m_sessao(std::move(sessao)),
      m_dialogos(dialogos), m_impressoes(std::move(impressoes)),
      m_param(FCarregaParametrosImpressao(conexao, m_sessao.CodEmpresaAtual))
{
}

PedidoImpressao RotasImpressao::chave(const PedidoNaTela &pedido) const
{
    return {m_sessao.CodEmpresaAtual, shell::FZeroEsquerda(pedido.codPedido.trimmed().right(8), 8), kTipoPdv};
}

void RotasImpressao::PPreparaImpressao(const PedidoNaTela &pedido)
{
    ImprimeLaser1 = ImprimeLaser2 = true;
    if (m_param.usaPreVenda) {
        m_dialogos.mensagem(shell::TipoMensagem::Informacao, kMsgPreVendaSemImpressao);
        return;
    }
    PEscolheImpressao(pedido);
    // The screen leaves the consultation whatever the printout did.
    struct Fim
    {
        bool &emTela;
        ~Fim() { emTela = false; }
    } fim{PedidoEmTela};
    if (!FPodeImprimir(pedido))
        return;
    if (!m_param.caminhoImpLaser.isEmpty()) {
        if (!m_param.caminhoImpLaser2.isEmpty())
            PImprime(pedido);
        PImprimeLaser(pedido);
        PImprimeTabPDV2(pedido);
    } else {
        PImprime(pedido);
    }
}

void RotasImpressao::PImprimeEncerramento(const PedidoNaTela &pedido)
{
    const DavSomenteFiscal dav = FDavSomenteImpFiscal(m_conexao, m_sessao.CodEmpresaAtual);
    if (!dav.aviso.isEmpty())
        avisa(dav.aviso);
    if (dav.somenteFiscal) {
        avisa(kMsgDavSomenteFiscal);
        return;
    }
    IEntregasPedido *entregas = entregasPedido();
    const QString modo = entregas && entregas->usaControleEntrega(m_conexao)
                             ? entregas->imprimeEntregaFinalPdv(m_conexao).trimmed()
                             : QString();
    if (modo != QLatin1String("1") && modo != QLatin1String("2")) {
        PPreparaImpressao(pedido);
        return;
    }
    PEscolheImpressao(pedido);
    if (m_impressoes.ticketsEntrega)
        m_impressoes.ticketsEntrega(m_conexao, chave(pedido), modo == QLatin1String("2"));
}

void RotasImpressao::PEncerraGravacao(const PedidoNaTela &pedido, BotaoGravacao botao)
{
    const bool f10 = botao == BotaoGravacao::SoGrava;
    if ((f10 || botao == BotaoGravacao::Gravar) && m_param.mostraBotoesImportacao)
        m_dialogos.mensagem(shell::TipoMensagem::Informacao,
                            (m_param.usaPreVenda ? QStringLiteral("PV Nº.: ") : QStringLiteral("DAV Nº.: ")) +
                                pedido.codPedido);
    if (botao == BotaoGravacao::Troca || (f10 && !m_param.imprimeAposF10) || m_param.usaPreVenda)
        return;
    const DavSomenteFiscal dav = FDavSomenteImpFiscal(m_conexao, m_sessao.CodEmpresaAtual);
    if (!dav.aviso.isEmpty())
        avisa(dav.aviso);
    if (dav.somenteFiscal) {
        avisa(kMsgDavSomenteFiscal);
        return;
    }
    PEscolheImpressao(pedido);
    const bool laser1 = !m_param.caminhoImpLaser.trimmed().isEmpty();
    const bool laser2 = !m_param.caminhoImpLaser2.trimmed().isEmpty();
    if (laser1) {
        // With both reports the choice dialog was shown: the models ticked there are the ones printed.
        if (!laser2) {
            ImprimeLaser1 = true;
            ImprimeLaser2 = false;
        }
        if (laser2)
            PImprime(pedido);
        PImprimeLaser(pedido);
        PImprimeTabPDV2(pedido);
    } else {
        PImprime(pedido);
    }
}

void RotasImpressao::PGravaDataValidade(const PedidoImpressao &k, const QString &codCliente,
                                        const QDate &data)
{
    // An order saved without the professional field has no complement row yet: the date makes it.
    try {
        db::TransacaoDona t(m_conexao, QStringLiteral("PGravaDataValidade"));
        pedidos::PIncluiOuAltera(t.escopo(), pedidos::Tabela::Complemento,
                                 {{QStringLiteral("CODEMPRESA"), k.codEmpresa},
                                  {QStringLiteral("TIPOPEDIDO"), k.tipoPedido},
                                  {QStringLiteral("CODPEDIDO"), k.codPedido},
                                  {QStringLiteral("CODCLIENTE"), codCliente.trimmed()},
                                  {QStringLiteral("DATAVALIDADE"), data}});
        t.confirmar();
    } catch (const db::ErroBanco &e) {
        avisa(kMsgDataValidadeNaoGravada + e.mensagem() + QStringLiteral("\r") +
              QStringLiteral("Atualize a base de dados e tente novamente."));
    }
}

void RotasImpressao::PEscolheImpressao(const PedidoNaTela &pedido)
{
    if (!m_param.caminhoImpLaser.trimmed().isEmpty() && !m_param.caminhoImpLaser2.trimmed().isEmpty()) {
        const PedidoImpressao k = chave(pedido);
        const db::Resultado r =
            pedidos::FLe(m_conexao, pedidos::Tabela::Complemento, {k.codEmpresa, k.tipoPedido, k.codPedido});
        const QDate validade = r.vazio() ? QDate() : r.primeira().data(u"DATAVALIDADE");
        const std::optional<EscolhaImpressao> e = m_dialogos.escolhe(validade, pedido.dataPedido);
        if (!e) {
            ImprimeLaser1 = ImprimeLaser2 = false;
            return;
        }
        ImprimeLaser1 = e->modeloOrcamento;
        ImprimeLaser2 = e->modeloContrato;
        NumCopias = QString::number(e->copias);
        if (e->modeloOrcamento && e->validade.isValid())
            PGravaDataValidade(k, pedido.codCliente, e->validade);
        return;
    }
    if (!m_param.altNumCop)
        return;
    for (;;) {
        const std::optional<QString> r = m_dialogos.copias();
        if (!r) {
            NumCopias = QStringLiteral("1");
            return;
        }
        if (FCopiasDigitadas(*r)) {
            NumCopias = r->trimmed();
            return;
        }
    }
}

bool RotasImpressao::FPodeImprimir(const PedidoNaTela &pedido)
{
    if (pedido.modoPedido == QLatin1String("I") || !m_param.pedeSenhaReimpressao)
        return true;
    const PedidoImpressao k = chave(pedido);
    const db::Resultado r =
        pedidos::FLe(m_conexao, pedidos::Tabela::Cabecalho, {k.codEmpresa, k.tipoPedido, k.codPedido});
    if (r.vazio() || r.primeira().texto(u"FATURADO").trimmed() != QLatin1String("S"))
        return true;
    const std::optional<QString> s = m_dialogos.senha(
        QStringLiteral("Senha"), QStringLiteral("Digite a senha para reimpressão do pedido."));
    if (!s)
        return false;
    if (seguranca::FConfereSenhaLiberacao(m_conexao, *s))
        return true;
    avisa(QStringLiteral("Senha Inválida."));
    return false;
}

void RotasImpressao::PGeraArquivoAuxiliar(const PedidoNaTela &pedido)
{
    const PedidoImpressao k = chave(pedido);
    QString cliente = pedido.codCliente.trimmed();
    if (cliente.isEmpty()) {
        const db::Resultado r =
            pedidos::FLe(m_conexao, pedidos::Tabela::Cabecalho, {k.codEmpresa, k.tipoPedido, k.codPedido});
        cliente = r.vazio() ? QString() : r.primeira().texto(u"CODCLIENTE");
    }
    PGeraArquivoAuxiliarEcf(m_conexao, k.codEmpresa, shell::FZeroEsquerda(cliente, 8), k.codPedido,
                            k.tipoPedido, m_sessao.dataMovimento(), pastaAuxiliar);
}

void RotasImpressao::PImprime(const PedidoNaTela &pedido)
{
    PGeraArquivoAuxiliar(pedido);
    // Without layout rows there is no document: nothing is asked, the drawer stays shut, and the
    // clerk is told where the layout is kept instead of seeing nothing happen.
    const bool temLayout = !m_conexao.consultar(QStringLiteral("SELECT FIRST 1 POSICAO FROM TABPDV")).vazio();
    if (!temLayout && avisaSemTabulacao)
        avisa(kMsgSemTabulacaoPdv);
    const QString opcao = temLayout
                              ? m_dialogos.destino(QStringLiteral("TabPDV"), QStringLiteral("Você Deseja?"))
                              : QStringLiteral("C");
    if (opcao != QLatin1String("C") && m_param.gaveta) {
        const QString falha = AbreGavetaClick(FPortaGaveta(m_conexao, m_sessao));
        if (!falha.isEmpty())
            avisa(falha);
    }
    if (opcao == QLatin1String("V") && m_param.naoVisualizaImpressao && !m_dialogos.liberaSupervisor())
        return;
    PGeraImpressao(QStringLiteral("TabPDV"), pedido, opcao, {});
    const QString opcao2 = PImprimeTabPDV2(pedido);
    if (impresso(opcao) || impresso(opcao2))
        PIncrementaQtdeImpressao(pedido);
    if (m_param.impPromissorias && m_impressoes.promissorias)
        m_impressoes.promissorias(chave(pedido), shell::FZeroEsquerda(pedido.codCliente.trimmed(), 8));
    ImpCarne(pedido);
}

void RotasImpressao::PGeraImpressao(const QString &tabela, const PedidoNaTela &pedido, const QString &opcao,
                                    const QStringList &grupos)
{
    if (opcao == QLatin1String("C") || opcao.isEmpty())
        return;
    const std::vector<LinhaLayout> layout = FCarregaLayoutImpressao(m_conexao, tabela);
    const std::optional<int> copias = FCopiasDigitadas(NumCopias);
    OpcoesCargaImpressao opcoes;
    opcoes.dataMovimento = m_sessao.dataMovimento();
    opcoes.gruposProduto = grupos;
    opcoes.numeroVias = copias.value_or(1);
    opcoes.imprimeConveniosPedido = m_sessao.variante(QStringLiteral("ImprimeConveniosPedido"));
    DadosImpressaoPedido dados = FCarregaDadosImpressaoPedido(m_conexao, chave(pedido), opcoes);
    // The label groups make the second document a ticket per unit.
    dados.porUnidade = !grupos.isEmpty();
    impressao::TPrintFast pf;
    pf.Preview = opcao == QLatin1String("V");
    const auto mostraAvisos = [this, &pf] {
        for (const shell::Aviso &a : pf.tomaAvisos())
            m_dialogos.mensagem(a.tipo, a.texto);
    };
    if (!impressao::PConfiguraImpressora(pf, tabela, m_conexao, m_sessao, m_dialogos.estado())) {
        mostraAvisos();
        return;
    }
    bool avisosMostrados = false;
    for (int via = 1; via <= dados.numeroVias; ++via) {
        dados.viaAtual = via;
        const ResultadoImpressaoPedido r = PImprimeTabulacaoPDV(pf, layout, dados);
        // The layout's warnings are the same for every copy.
        if (!avisosMostrados)
            for (const shell::Aviso &a : r.avisos)
                m_dialogos.mensagem(a.tipo, a.texto);
        avisosMostrados = true;
    }
    pf.PFinaliza();
    mostraAvisos();
}

QString RotasImpressao::PImprimeTabPDV2(const PedidoNaTela &pedido)
{
    if (m_conexao.consultar(QStringLiteral("SELECT FIRST 1 POSICAO FROM TABPDV2")).vazio())
        return {};
    const QString opcao = m_dialogos.destino(QStringLiteral("TabPDV2"), QStringLiteral("Você Deseja?"));
    PGeraImpressao(QStringLiteral("TabPDV2"), pedido, opcao, m_param.gruposEtiqueta);
    return opcao;
}

void RotasImpressao::PImprimeLaser(const PedidoNaTela &pedido)
{
    PGeraArquivoAuxiliar(pedido);
    if (ImprimeLaser1 || ImprimeLaser2) {
        bool rodou = false;
        const int copias = FCopiasDigitadas(NumCopias).value_or(1);
        const std::pair<bool, QString> modelos[] = {{ImprimeLaser1, m_param.caminhoImpLaser.trimmed()},
                                                    {ImprimeLaser2, m_param.caminhoImpLaser2.trimmed()}};
        for (const auto &[quer, caminho] : modelos)
            if (quer && !caminho.isEmpty() && m_impressoes.laser)
                rodou = m_impressoes.laser(caminho, copias, chave(pedido)) || rodou;
        if (rodou)
            PIncrementaContagemImpressao(pedido);
    }
    if (m_param.impPromissorias && m_impressoes.promissorias)
        m_impressoes.promissorias(chave(pedido), shell::FZeroEsquerda(pedido.codCliente.trimmed(), 8));
    ImpCarne(pedido);
}

CarneEscolhido RotasImpressao::ImpCarne(const PedidoNaTela &pedido)
{
    const PedidoImpressao k = chave(pedido);
    const QString cliente = shell::FZeroEsquerda(pedido.codCliente.trimmed(), 8);
    // Each question is asked only when the previous one leaves the choice open.
    const bool temReceber =
        m_param.carnePadrao && !m_conexao
                                    .consultar(QStringLiteral("SELECT FIRST 1 CODDOCTO FROM DOCUREC WHERE "
                                                              "NUMDOCORIG = :D AND CODCLIENTE = :C AND "
                                                              "CODEMPRESA = :F"),
                                               {{QStringLiteral("D"), k.tipoPedido + k.codPedido},
                                                {QStringLiteral("C"), cliente},
                                                {QStringLiteral("F"), k.codEmpresa}})
                                    .vazio();
    const CarneDoPedido escolha = FCarneDoPedido(m_param.carnePadrao, temReceber,
                                                 temReceber && FTemLayoutCarne(m_conexao), m_param.carneRave);
    switch (escolha) {
    case CarneDoPedido::Nenhum:
        break;
    case CarneDoPedido::Layout:
        if (m_impressoes.carneLayout)
            m_impressoes.carneLayout(k, cliente, FCopiasDigitadas(NumCopias).value_or(1));
        break;
    case CarneDoPedido::Grafico:
        if (m_impressoes.carneGrafico)
            m_impressoes.carneGrafico(k);
        break;
    case CarneDoPedido::Texto:
        PImprimeCarneTexto(pedido);
        break;
    }
    return escolha;
}

void RotasImpressao::PImprimeCarneTexto(const PedidoNaTela &pedido)
{
    const QString opcao =
        m_dialogos.destino(QStringLiteral("FPDVNFisc"), QStringLiteral("Impressão de Carnê - Você Deseja?"));
    if (opcao == QLatin1String("C") || opcao.isEmpty())
        return;
    const PedidoImpressao k = chave(pedido);
    const QString cliente = shell::FZeroEsquerda(pedido.codCliente.trimmed(), 8);
    impressao::TPrintFast pf;
    pf.Preview = opcao == QLatin1String("V");
    pf.PageHeader = false;
    pf.PageWidth = 160;
    const auto mostraAvisos = [this, &pf] {
        for (const shell::Aviso &a : pf.tomaAvisos())
            m_dialogos.mensagem(a.tipo, a.texto);
    };
    if (!impressao::PConfiguraImpressora(pf, QStringLiteral("FPDVNFisc"), m_conexao, m_sessao,
                                         m_dialogos.estado())) {
        mostraAvisos();
        return;
    }
    const db::Resultado filial = m_conexao.consultar(
        QStringLiteral("SELECT NOMEEMPRESA, ENDERECO, TELEFONE FROM FILIAIS WHERE CODEMPRESA = :F"),
        {{QStringLiteral("F"), k.codEmpresa}});
    const db::Resultado cli = clientes::registroCliente(m_conexao, cliente);
    const auto de = [](const db::Resultado &r, const char16_t *coluna) {
        return r.vazio() ? QString() : r.primeira().texto(coluna);
    };
    const db::Resultado titulos = m_conexao.consultar(
        QStringLiteral(
            "SELECT CODDOCTO, DT_VENCIMENTO, DT_EMISSAO, VALORDOCTO FROM DOCUREC WHERE NUMDOCORIG = :D "
            "AND CODCLIENTE = :C AND CODEMPRESA = :F ORDER BY DT_VENCIMENTO, CODDOCTO"),
        {{QStringLiteral("D"), k.tipoPedido + k.codPedido},
         {QStringLiteral("C"), cliente},
         {QStringLiteral("F"), k.codEmpresa}});
    const int n = titulos.quantidade();
    const auto linha = [&pf](std::initializer_list<std::pair<QString, int>> partes) {
        for (const auto &[texto, coluna] : partes)
            pf.PEscreve(texto, coluna, false);
        pf.PEscreve(QString(), 0, true);
    };
    const QString vendedor = pedido.codVendedor + QStringLiteral(" - ") + pedido.nomeVendedor;
    for (int i = 0; i < n; ++i) {
        const db::Linha &t = titulos[i];
        const QString parcela = QString::number(i + 1) + QLatin1Char('/') + QString::number(n);
        const QString valor = impressao::TPrintFast::FFormataNumero(QStringLiteral("###,##0.00"),
                                                                    t.decimal(u"VALORDOCTO").paraDouble());
        linha({{de(filial, u"NOMEEMPRESA"), 30}, {de(filial, u"TELEFONE"), 135}});
        linha({{de(filial, u"ENDERECO"), 30}, {m_sessao.UsuarioAtual, 135}});
        linha({{de(filial, u"TELEFONE"), 30}, {vendedor, 135}});
        linha({});
        linha({{de(cli, u"CODCLIENTE"), 143}});
        linha({{de(cli, u"CODCLIENTE"), 5}, {de(cli, u"NOME"), 30}});
        linha({{de(cli, u"ENDERECO"), 30}, {t.texto(u"CODDOCTO"), 143}});
        linha({});
        linha({{parcela, 143}});
        linha({});
        linha({{t.texto(u"DT_VENCIMENTO"), 143}});
        linha({{t.texto(u"CODDOCTO"), 5}, {parcela, 23}, {t.texto(u"DT_VENCIMENTO"), 39}, {valor, 65}});
        linha({{valor.trimmed(), 143}});
        linha({});
        linha({{t.texto(u"DT_EMISSAO"), 39}});
        for (int vazia = 0; vazia < 7; ++vazia)
            linha({});
    }
    pf.PFinaliza();
    mostraAvisos();
}

void RotasImpressao::incrementa(const PedidoNaTela &pedido, const QString &coluna, bool comCliente)
{
    // Run after the sale's commit: an open transaction here is another routine's, never ours to end.
    if (m_conexao.emTransacao()) {
        avisa(
            QStringLiteral("Atenção: detectado problema no controle de transação.\rFavor, alertar o suporte "
                           "sobre este problema."));
        return;
    }
    const PedidoImpressao k = chave(pedido);
    const QString cliente = shell::FZeroEsquerda(pedido.codCliente.trimmed(), 8);
    const bool porCliente = comCliente && !pedido.codCliente.trimmed().isEmpty();
    try {
        // Two stations printing the same order wait for each other instead of losing a count. The
        // row is locked before the sum: with several stations counting at once, a plain UPDATE in
        // read committed now and then finds the row changed under it and skips it (no rows
        // changed, no error), and that count is lost. The lock waits for the holder, or conflicts
        // and the unit runs again.
        shell::PExecutaUnidade(m_conexao, [&] {
            const pedidos::ChavePedido chavePedido{k.codEmpresa, k.tipoPedido, k.codPedido};
            if (pedidos::FLeTravando(m_conexao, pedidos::Tabela::Cabecalho, chavePedido).vazio())
                return;
            pedidos::Condicoes onde;
            if (porCliente)
                onde.emplace_back(QStringLiteral("CODCLIENTE"), cliente);
            pedidos::PAltera(db::EscopoTransacao(m_conexao, QStringLiteral("incrementa")),
                             pedidos::Tabela::Cabecalho, chavePedido,
                             {{coluna, std::int64_t(1), pedidos::Coluna::Modo::Soma}}, onde);
        });
    } catch (const db::ErroBanco &e) {
        avisa(kMsgErroControleImpressao + e.mensagem());
    } catch (const shell::ErroNegocio &e) {
        avisa(kMsgErroControleImpressao + e.texto());
    }
}

void RotasImpressao::PIncrementaQtdeImpressao(const PedidoNaTela &pedido)
{
    incrementa(pedido, QStringLiteral("QTDEIMPRESSAO"), true);
}

void RotasImpressao::PIncrementaContagemImpressao(const PedidoNaTela &pedido)
{
    incrementa(pedido, QStringLiteral("VEZESIMPRESSO"), false);
}

} // namespace pdv
