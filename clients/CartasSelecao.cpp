#include "clients/CartasSelecao.h"

#include "clients/ConsultaSelecao.h"
#include "clients/MensagensClientes.h"
#include "platform/ArquivoIni.h"
#include "shell/financeiro/Moeda.h"
#include "shell/financeiro/Parcelas.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Validacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>

namespace clientes {

namespace {

const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

QDate data(const QString &t)
{
    return QDate::fromString(t, kFormatoData);
}

QStringList linhasDoTexto(const QString &texto)
{
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList l = t.split(u'\n');
    while (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

} // namespace

QString FCompletaPeriodoCarta(QString &inicio, QString &fim, const QDate &dataMov, int anoBase,
                              std::vector<shell::Aviso> &avisos)
{
    auto completa = [&](QString &t, const QString &padrao) {
        QString s = t;
        s.remove(u'/');
        if (s.trimmed().isEmpty()) {
            t = padrao;
            return true;
        }
        t = shell::FCompletaData(t, QDate::currentDate(), anoBase, avisos);
        return shell::FDataValida(t);
    };
    if (!completa(inicio, QStringLiteral("01/01/1901"))) {
        inicio.clear();
        return shell::kMsgDataInvalida;
    }
    if (!completa(fim, dataMov.toString(kFormatoData))) {
        fim.clear();
        return shell::kMsgDataInvalida;
    }
    if (data(fim) < data(inicio)) {
        fim.clear();
        return clientes::kMsgDataFinalMenorQueInicial;
    }
    return {};
}

std::vector<LinhaCarta> FCarregaClientesCarta(db::Conexao &conexao, const ConsultaSelecao &consulta)
{
    std::vector<LinhaCarta> linhas;
    for (const db::Linha &l : FAbreSelecao(conexao, consulta)) {
        LinhaCarta c;
        c.marcada = true;
        c.codCliente = l.texto(u"CODCLIENTE");
        c.nome = l.texto(u"NOME");
        c.bairro = l.texto(u"BAIRRO");
        c.cidade = l.texto(u"CIDADE");
        c.cep = l.texto(u"CEP");
        if (!l.nulo(u"DT_NASCIMENTO"))
            c.aniversario = l.data(u"DT_NASCIMENTO").toString(QStringLiteral("dd/MM"));
        linhas.push_back(std::move(c));
    }
    return linhas;
}

std::vector<LinhaCarta> FCarregaDocumentosCarta(db::Conexao &conexao, const ConsultaSelecao &consulta,
                                                const PeriodoCartas &p, shell::Sessao sessao)
{
    // The clients in the selection's order, then every document of all of them in one query.
    QStringList ordem;
    for (const db::Linha &l : FAbreSelecao(conexao, consulta))
        ordem << l.texto(u"CODCLIENTE");
    QString sql =
        QStringLiteral(
            "SELECT D.VALORDOCTO, D.VALORDESC, D.VALORPAGO, D.VALORDEVOL, D.CODMOEDA, D.DT_VENCIMENTO, "
            "D.CODEMPRESA, D.CODCLIENTE, C.NOME, D.TIPODOCTO, D.CODDOCTO, D.DT_EMISSAO, D.SITUACAO "
            "FROM DOCUREC D JOIN CLIENTE C ON C.CODCLIENTE = D.CODCLIENTE "
            "WHERE D.CODCLIENTE IN (SELECT CLIENTE.CODCLIENTE ") +
        consulta.deOnde +
        QStringLiteral(") AND D.DT_VENCIMENTO BETWEEN :PDATAINICIAL AND :PDATAFINAL "
                       "AND D.DT_EMISSAO BETWEEN :PDATAINICIALEMI AND :PDATAFINALEMI "
                       "AND D.SITUACAO IN ('1', '3', '5')");
    auto parametros = consulta.parametros;
    parametros.emplace_back(QStringLiteral("PDATAINICIAL"), data(p.vencimentoIni));
    parametros.emplace_back(QStringLiteral("PDATAFINAL"), data(p.vencimentoFim));
    parametros.emplace_back(QStringLiteral("PDATAINICIALEMI"), data(p.emissaoIni));
    parametros.emplace_back(QStringLiteral("PDATAFINALEMI"), data(p.emissaoFim));
    if (!p.todasFiliais) {
        sql += QStringLiteral(" AND D.CODEMPRESA = :PCODEMPRESAATUAL");
        parametros.emplace_back(QStringLiteral("PCODEMPRESAATUAL"), sessao.CodEmpresaAtual);
    }
    sql +=
        p.porDocumento ? QStringLiteral(" ORDER BY D.CODDOCTO") : QStringLiteral(" ORDER BY D.DT_VENCIMENTO");
    QHash<QString, std::vector<LinhaCarta>> porCliente;
    for (const db::Linha &l : FExecutaSelecao(conexao, sql, parametros)) {
        LinhaCarta c;
        c.empresa = l.texto(u"CODEMPRESA");
        c.codCliente = l.texto(u"CODCLIENTE");
        c.nome = l.texto(u"NOME");
        c.vencimento = l.data(u"DT_VENCIMENTO");
        c.emissao = l.data(u"DT_EMISSAO");
        c.tipoDocto = l.texto(u"TIPODOCTO");
        c.documento = l.texto(u"CODDOCTO");
        c.situacao = l.texto(u"SITUACAO");
        const Decimal aberto = l.decimal(u"VALORDOCTO") - l.decimal(u"VALORDESC") - l.decimal(u"VALORPAGO") -
                               l.decimal(u"VALORDEVOL");
        c.valor = shell::FConverteMoeda(conexao, sessao, l.texto(u"CODMOEDA").trimmed(), QStringLiteral("01"),
                                        c.vencimento.toString(kFormatoData), aberto);
        porCliente[c.codCliente].push_back(std::move(c));
    }
    std::vector<LinhaCarta> linhas;
    for (const QString &codigo : ordem)
        for (LinhaCarta &c : porCliente[codigo])
            linhas.push_back(std::move(c));
    return linhas;
}

void POrdenaLinhasCarta(std::vector<LinhaCarta> &linhas, bool cobranca, int coluna)
{
    auto texto = [&](const LinhaCarta &l) -> QString {
        if (!cobranca) {
            switch (coluna) {
            case 1:
                return l.codCliente;
            case 2:
                return l.nome;
            case 3:
                return l.bairro;
            case 4:
                return l.cidade;
            case 5:
                return l.cep;
            case 6:
                return l.aniversario;
            default:
                return l.marcada ? QStringLiteral("*") : QString();
            }
        }
        switch (coluna) {
        case 1:
            return l.empresa;
        case 2:
            return l.codCliente + QStringLiteral(" - ") + l.nome.left(30);
        case 4:
            return l.tipoDocto;
        case 5:
            return l.documento;
        default:
            return l.marcada ? QStringLiteral("*") : QString();
        }
    };
    std::stable_sort(linhas.begin(), linhas.end(), [&](const LinhaCarta &a, const LinhaCarta &b) {
        if (cobranca && coluna == 3)
            return a.vencimento < b.vencimento;
        if (cobranca && coluna == 7)
            return a.emissao < b.emissao;
        if (cobranca && coluna == 6)
            return a.valor < b.valor;
        return texto(a) < texto(b);
    });
}

int FQuantidadeMarcadas(const std::vector<LinhaCarta> &linhas)
{
    return int(std::count_if(linhas.begin(), linhas.end(), [](const LinhaCarta &l) { return l.marcada; }));
}

Decimal FTotalMarcadas(const std::vector<LinhaCarta> &linhas)
{
    Decimal t;
    for (const LinhaCarta &l : linhas)
        if (l.marcada)
            t = t + l.valor;
    return t;
}

std::vector<Carta> FMontaCartas(db::Conexao &conexao, const std::vector<LinhaCarta> &linhas, bool cobranca,
                                const QStringList &modeloCarta, const QStringList &modeloRodape,
                                const QDate &hoje, const QDate &dataMov)
{
    const shell::ParamJuros juros = shell::PCarregaParamJuros(conexao);
    db::Comando leCliente(
        conexao,
        QStringLiteral("SELECT C.*, CI.CIDADE AS NOMECIDADE, F.DOCUMENTOCLI, F.RGCLI, F.UFCLI, "
                       "F.ORGAOEMISSORCLI FROM CLIENTE C LEFT JOIN CIDADES CI ON CI.CODCIDADE = C.CODCIDADE "
                       "LEFT JOIN FICHACADASTRAL F ON F.CODCLIENTE = C.CODCLIENTE "
                       "WHERE C.CODCLIENTE = :PCODCLIENTE"));
    std::vector<Carta> cartas;
    QStringList feitos;
    for (const LinhaCarta &linha : linhas) {
        if (!linha.marcada || feitos.contains(linha.codCliente))
            continue;
        feitos << linha.codCliente;
        Carta carta;
        carta.codCliente = linha.codCliente;
        const db::Resultado r = leCliente.bind(u"PCODCLIENTE", linha.codCliente).executar();
        if (r.vazio()) {
            carta.clienteExiste = false;
            cartas.push_back(std::move(carta));
            continue;
        }
        const db::Linha &l = r.primeira();
        DadosCartaCliente d;
        d.nome = l.texto(u"NOME");
        d.codCliente = l.texto(u"CODCLIENTE");
        d.endereco = l.texto(u"ENDERECO");
        d.cidadeCadastrada = !l.nulo(u"NOMECIDADE");
        d.cidade = l.texto(u"NOMECIDADE");
        d.estado = l.texto(u"ESTADO");
        d.bairro = l.texto(u"BAIRRO");
        d.cep = l.texto(u"CEP");
        d.cnpjCpf = l.texto(u"CGCCPF");
        d.numDoc = l.texto(u"RGCLI");
        d.tipoDoc = l.texto(u"DOCUMENTOCLI");
        d.orgaoEmissor = l.texto(u"ORGAOEMISSORCLI");
        d.ufDoc = l.texto(u"UFCLI");
        if (!l.nulo(u"DT_NASCIMENTO"))
            d.nascimento = l.data(u"DT_NASCIMENTO");
        for (int n = 1; n <= 10; ++n)
            d.camposLivres[std::size_t(n - 1)] = l.texto(QStringLiteral("CAMPOLIVRE%1").arg(n));
        carta.nome = d.nome.trimmed();
        carta.email = l.texto(u"EMAIL").trimmed();
        std::vector<DocumentoCarta> documentos;
        if (cobranca)
            for (const LinhaCarta &doc : linhas) {
                if (!doc.marcada || doc.codCliente != linha.codCliente)
                    continue;
                const shell::Encargos e = shell::PCalculaEncargosAtraso(
                    conexao, juros, doc.situacao, doc.empresa, doc.tipoDocto, doc.vencimento, dataMov,
                    doc.valor, doc.documento, doc.codCliente);
                documentos.push_back({doc.documento.leftJustified(15, u' ', true), doc.tipoDocto,
                                      doc.vencimento.toString(kFormatoData), doc.valor, e.juros + e.multa});
            }
        TotaisCarta totais;
        carta.corpo = FPreencheCarta(modeloCarta, d, juros.taxaJuros, documentos, totais, hoje);
        carta.rodape = FPreencheCarta(modeloRodape, d, juros.taxaJuros, documentos, totais, hoje);
        cartas.push_back(std::move(carta));
    }
    return cartas;
}

ModeloCarta FLeModeloCarta(db::Conexao &conexao, const QString &codCarta)
{
    ModeloCarta m;
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT NOME, CARTA, RODAPE FROM CADCARTA WHERE CODCARTA = :P"),
                          {{QStringLiteral("P"), codCarta}});
    if (r.vazio())
        return m;
    m.existe = true;
    m.nome = r.primeira().texto(u"NOME");
    m.carta = linhasDoTexto(r.primeira().texto(u"CARTA"));
    m.rodape = linhasDoTexto(r.primeira().texto(u"RODAPE"));
    return m;
}

QString FCorpoEmailPadrao(db::Conexao &conexao, const QString &pastaPrograma)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT UTILIZACOBRANCAINFORMATIZADA FROM PARAREC"));
    if (r.vazio() || r.primeira().texto(u"UTILIZACOBRANCAINFORMATIZADA").trimmed() != u"S")
        return {};
    const platform::ArquivoIni ini(QDir(pastaPrograma).filePath(QStringLiteral("ConfCobrancaInf.ini")));
    return ini.valor(QStringLiteral("FConfigCobrancaInf"), QStringLiteral("CorpoEmail"));
}

bool PEnviaCartasEmail(const std::vector<Carta> &cartas, const QString &corpoEmail, const EnviaCarta &enviar,
                       bool manterArquivos)
{
    bool todos = true;
    // Owner-only: the letters hold the client's data.
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/corvane-cartas-XXXXXX"));
    pasta.setAutoRemove(!manterArquivos);
    if (!pasta.isValid())
        throw shell::ErroNegocio(QStringLiteral("Não foi possível criar a pasta temporária das cartas."));
    for (const Carta &c : cartas) {
        if (c.email.isEmpty()) {
            todos = false;
            continue;
        }
        const QString arquivo = pasta.filePath(FNomeArquivoCarta(c.nome));
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(FHtmlCarta(c.corpo).toUtf8()) < 0)
            throw shell::ErroNegocio(QStringLiteral("Não foi possível gravar a carta de ") + c.nome + u'.');
        f.close();
        if (!enviar(c.email, QStringLiteral("Carta "), corpoEmail, arquivo))
            throw shell::ErroNegocio(shell::kMsgEmailNaoFoiEnviado);
    }
    return todos;
}

} // namespace clientes
