#include "OpcoesEntrada.h"

#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/MensagensCompras.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"
#include "suppliers/AcessoFornecedor.h"

namespace compras {

namespace {

using shell::Botao;
using shell::ModoTela;

// The branch without entries: the warning with the branch's code, back to idle.
bool semEntradas(EntradaProdutos &e, db::Conexao &conexao, ResultadoOpcaoEntrada &r)
{
    if (!FListaEntradas(conexao, e.sessao().CodEmpresaAtual).vazio())
        return false;
    r.recusa = shell::Recusa::de(QString::fromUtf8(kMsgSemEntradasEmpresa) + e.sessao().CodEmpresaAtual +
                                 QStringLiteral("\"."));
    e.PHabilitaOpcao();
    return true;
}

ResultadoOpcaoEntrada escolhe(EntradaProdutos &e, Botao b, ModoTela modo)
{
    // A level that does not get the button gets nothing from it.
    if (!shell::FBotaoHabilitado(maquinaEntrada(), e.estadoCabecalho(), b, e.nivel()))
        return {shell::Recusa::semTexto({}), AcaoOpcaoEntrada::Nenhuma};
    e.modoCab = modo;
    return e.PExecutaOpcao();
}

} // namespace

db::Resultado FListaEntradas(db::Conexao &conexao, const QString &codEmpresa)
{
    return conexao.consultar(QStringLiteral("SELECT NFENTRC.*, FORNECE.NOME FROM NFENTRC, FORNECE "
                                            "WHERE (NFENTRC.CODFORNEC = FORNECE.CODFORNEC) "
                                            "AND (NFENTRC.CODEMPRESA = :PCODEMPRESA) "
                                            "ORDER BY FORNECE.NOME, NFENTRC.NUMERONF"),
                             {{QStringLiteral("PCODEMPRESA"), FCodigoPreenchido(codEmpresa, 2)}});
}

ResultadoOpcaoEntrada BtAltClick(EntradaProdutos &e, db::Conexao &conexao)
{
    ResultadoOpcaoEntrada r;
    e.EntradaMostrada = e.preenchido(QStringLiteral("NumeroNf"));
    if (!e.EntradaMostrada && semEntradas(e, conexao, r))
        return r;
    r = escolhe(e, Botao::Alterar, ModoTela::Alteracao);
    // A freight equal to its ICMS base has no tax situation to choose.
    const Decimal frete = shell::FValorDigitado(e.texto(QStringLiteral("FreteConhec")));
    if (r.recusa.aceita() && !frete.zero() &&
        frete == shell::FValorDigitado(e.texto(QStringLiteral("BaseIcmConhec")))) {
        e.campo(QStringLiteral("SitFreteConhec")).habilitado = false;
        e.campo(QStringLiteral("MostraSitFrete")).habilitado = false;
        e.defineTexto(QStringLiteral("LbSTConhec"), QStringLiteral("Sit. Tribut."));
    }
    return r;
}

ResultadoOpcaoEntrada BtExcClick(EntradaProdutos &e, db::Conexao &conexao)
{
    ResultadoOpcaoEntrada r;
    e.EntradaMostrada = e.preenchido(QStringLiteral("NumeroNf"));
    if (!e.EntradaMostrada && semEntradas(e, conexao, r))
        return r;
    return escolhe(e, Botao::Excluir, ModoTela::Exclusao);
}

ResultadoOpcaoEntrada BtConsClick(EntradaProdutos &e, db::Conexao &conexao)
{
    ResultadoOpcaoEntrada r;
    if (semEntradas(e, conexao, r))
        return r;
    return escolhe(e, Botao::Consulta, ModoTela::Consulta);
}

ResultadoOpcaoEntrada BtListaClick(EntradaProdutos &e, db::Conexao &conexao)
{
    ResultadoOpcaoEntrada r;
    if (!shell::FBotaoHabilitado(maquinaEntrada(), e.estadoCabecalho(), Botao::Lista, e.nivel()))
        return {shell::Recusa::semTexto({}), AcaoOpcaoEntrada::Nenhuma};
    if (semEntradas(e, conexao, r))
        return r;
    r.acao = AcaoOpcaoEntrada::AbreListagem;
    return r;
}

ResultadoOpcaoEntrada BtPesqClick(EntradaProdutos &e)
{
    if (!shell::FBotaoHabilitado(maquinaEntrada(), e.estadoCabecalho(), Botao::Pesquisa, e.nivel()))
        return {shell::Recusa::semTexto({}), AcaoOpcaoEntrada::Nenhuma};
    e.modoCab = ModoTela::Consulta;
    ResultadoOpcaoEntrada r;
    r.acao = AcaoOpcaoEntrada::AbrePesquisa;
    return r;
}

shell::Recusa FConfereCFOPItens(const EntradaProdutos &e, db::Conexao &conexao)
{
    const QString numero = e.texto(QStringLiteral("NumeroNf"));
    if (numero.isEmpty() || !e.preenchido(QStringLiteral("CodFornec")))
        return {};
    QStringList doCabecalho;
    for (const char *n : {"CCFOP", "CCFOP2"})
        for (const QString &c : e.texto(QString::fromLatin1(n)).split(QLatin1Char('/')))
            if (!c.trimmed().isEmpty())
                doCabecalho << c.trimmed();
    QStringList fora;
    for (const db::Linha &l : FMontaSqlNfEntrI(conexao, e.sessao().CodEmpresaAtual, numero, true, {}, {},
                                               e.texto(QStringLiteral("CodFornec")))) {
        const QString cfop = l.texto(u"CFOP").trimmed();
        const QString prod = l.texto(u"CODPROD").trimmed();
        if (!cfop.isEmpty() && !doCabecalho.contains(cfop) && !fora.contains(prod))
            fora << prod;
    }
    if (fora.isEmpty())
        return {};
    return shell::Recusa::de(QString::fromUtf8(kMsgCfopItensCabecalho) + fora.join(QLatin1Char('\r')));
}

shell::Recusa BtCancelarClick(EntradaProdutos &e, db::Conexao &conexao)
{
    if (shell::Recusa r = FConfereCFOPItens(e, conexao))
        return r;
    if (!e.preenchido(QStringLiteral("NumeroNf")))
        e.modoItem = ModoTela::Nenhum;
    e.campo(QStringLiteral("chbStFora")).habilitado = false;
    for (const char *n : {"VlrLucroST", "VlrBaseSt", "VlrAliqSt", "ValorStFora"})
        e.campo(QString::fromLatin1(n)).habilitado = false;
    const bool cabecalho = e.pagina == PaginaEntrada::Cabecalho;
    e.PHabilitaOpcao();
    if (cabecalho)
        e.parcelas = {};
    e.defineTexto(QStringLiteral("HoraEntr"), {});
    e.seriesItem.clear();
    return {};
}

void PVoltaDaPesquisa(EntradaProdutos &e)
{
    for (const char *n :
         {"BtInc", "BtExc", "BtCons", "BtPesq", "BtAlt", "BtSair", "BtLista", "BtConfigurar", "BtCancelar"})
        e.campo(QString::fromLatin1(n)).visivel = true;
    e.listaEntradasVisivel = false;
    e.entradasPesquisadas = {};
    e.paginaItensVisivel = true;
    e.PCamposVisiveis();
    e.PHabilitaOpcao();
}

ResultadoFornecedorPesquisa CodForneceExit2(db::Conexao &conexao, const QString &codigo)
{
    ResultadoFornecedorPesquisa r;
    if (codigo.trimmed().isEmpty())
        return r;
    r.codFornece = FCodigoPreenchido(codigo, 6);
    const std::optional<fornecedores::DadosFornecedor> f = fornecedores::leFornecedor(conexao, r.codFornece);
    if (!f) {
        r.texto = QString::fromUtf8(kMsgFornecedorNaoCadastrado);
        r.campo = QStringLiteral("CodFornece");
        r.limpaCampo = true;
        r.codFornece.clear();
        return r;
    }
    r.nome = f->nome.trimmed();
    return r;
}

ResultadoPesquisaEntradas FPesquisaEntradas(db::Conexao &conexao, const shell::Sessao &sessao,
                                            const FiltroPesquisaEntradas &filtro)
{
    ResultadoPesquisaEntradas r;
    const auto recusa = [&r](const QString &texto, const char *campo, shell::TipoMensagem tipo) {
        r.texto = texto;
        r.campo = QString::fromLatin1(campo);
        r.tipo = tipo;
        return r;
    };
    const auto vazia = [](const QString &t) {
        return QString(t).remove(QLatin1Char('/')).trimmed().isEmpty();
    };
    // An empty date is set back to the movement date by the dialog.
    if (vazia(filtro.dataIni)) {
        r.titulo = QStringLiteral("Informação");
        return recusa(QString::fromUtf8(kMsgDataInicialBranco), "DataIni", shell::TipoMensagem::Informacao);
    }
    if (vazia(filtro.dataFim)) {
        r.titulo = QStringLiteral("Informação");
        return recusa(QString::fromUtf8(kMsgDataFinalBranco), "DataFim", shell::TipoMensagem::Informacao);
    }
    const ResultadoFornecedorPesquisa f = CodForneceExit2(conexao, filtro.codFornece);
    if (f.recusada()) {
        r.limpaCampo = true;
        return recusa(f.texto, "CodFornece", shell::TipoMensagem::Aviso);
    }
    const QDate hoje = sessao.dataMovimento().isValid() ? sessao.dataMovimento() : QDate::currentDate();
    for (const char *qual : {"Ini", "Fim"}) {
        const shell::ResultadoPeriodo p = shell::validaPeriodo(
            filtro.dataIni, filtro.dataFim, QStringLiteral("Data Inicial"), QStringLiteral("Data Final"),
            QString::fromLatin1(qual), true, hoje, sessao.AnoBase);
        if (!p.ok()) {
            static_cast<shell::Recusa &>(r) = p.recusa;
            r.campo = p.foco == shell::ResultadoPeriodo::Campo::Final ? QStringLiteral("DataFim")
                                                                      : QStringLiteral("DataIni");
            return r;
        }
    }
    const QDate ini = QDate::fromString(filtro.dataIni.trimmed(), QStringLiteral("dd/MM/yyyy"));
    const QDate fim = QDate::fromString(filtro.dataFim.trimmed(), QStringLiteral("dd/MM/yyyy"));
    QString sql = QStringLiteral("SELECT DISTINCT NFENTRC.*, FORNECE.NOME FROM NFENTRC "
                                 "INNER JOIN FORNECE ON (NFENTRC.CODFORNEC = FORNECE.CODFORNEC) "
                                 "WHERE (NFENTRC.CODEMPRESA = :PCODEMPRESA) AND ");
    sql += filtro.porEmissao ? QStringLiteral("NFENTRC.DT_EMISSAO BETWEEN :PDATAINI AND :PDATAFIM")
                             : QStringLiteral("NFENTRC.DT_ENTRADA BETWEEN :PDATAINI AND :PDATAFIM");
    if (!f.codFornece.isEmpty())
        sql += QStringLiteral(" AND (NFENTRC.CODFORNEC = :PCODFORNECE)");
    sql += QStringLiteral(" ORDER BY FORNECE.NOME, NFENTRC.NUMERONF");
    db::Comando q = conexao.preparar(sql);
    q.bind(QStringLiteral("PCODEMPRESA"), sessao.CodEmpresaAtual);
    q.bind(QStringLiteral("PDATAINI"), ini);
    q.bind(QStringLiteral("PDATAFIM"), fim);
    if (!f.codFornece.isEmpty())
        q.bind(QStringLiteral("PCODFORNECE"), f.codFornece);
    r.entradas = q.executar();
    if (r.entradas.vazio())
        return recusa(QString::fromUtf8(kMsgSemEntradasPeriodo), "CodFornece", shell::TipoMensagem::Aviso);
    return r;
}

void PMostraEntradasPesquisadas(EntradaProdutos &e, db::Resultado entradas)
{
    e.entradasPesquisadas = std::move(entradas);
    e.PMostraPesquisa();
}

} // namespace compras
