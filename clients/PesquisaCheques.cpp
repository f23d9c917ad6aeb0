#include "clients/PesquisaCheques.h"

#include "platform/ArquivoIni.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Senhas.h"
#include "shell/texto/ValidaDocumentos.h"

#include <QDir>

#include <set>
#include <tuple>

namespace clientes {

namespace {

QString soDigitos(const QString &texto)
{
    QString s = shell::FSubstituiTexto(texto.trimmed(), QStringLiteral("."), {});
    s = shell::FSubstituiTexto(s, QStringLiteral("-"), {});
    return shell::FSubstituiTexto(s, QStringLiteral("/"), {});
}

QString comMascara(const QString &d)
{
    if (d.size() > 11)
        return QStringLiteral("%1.%2.%3/%4-%5")
            .arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12));
    return QStringLiteral("%1.%2.%3-%4").arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9));
}

using ChaveCheque = std::tuple<QString, QString, QString, QString>;

ChaveCheque chave(const ChequeAberto &c)
{
    return {c.codBanco, c.codAgen, c.conta, c.numCheque};
}

} // namespace

DocumentoCheque FVerificaDocumentoCheque(db::Conexao &conexao, const QString &texto)
{
    const QString informacao = QStringLiteral("Informação");
    auto recusa = [&](const QString &mensagem) {
        DocumentoCheque d;
        d.texto = mensagem;
        d.campo = QStringLiteral("CgcCpf");
        d.tipo = shell::TipoMensagem::Informacao;
        d.titulo = informacao;
        return d;
    };
    if (texto.trimmed().isEmpty())
        return recusa(QStringLiteral("O Cgc/Cpf não pode ficar em branco!"));
    DocumentoCheque d;
    d.digitos = soDigitos(texto);
    const QString tipo = d.digitos.size() > 11 ? QStringLiteral("J") : QStringLiteral("F");
    if (!shell::FValidaCpfCnpj(d.digitos, tipo))
        return recusa(QStringLiteral("Cgc/Cpf inválido"));
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT CODCLIENTE, NOME FROM CLIENTE WHERE CGCCPF = :PCGCCPF ORDER BY "
                       "CODCLIENTE"),
        {{QStringLiteral("PCGCCPF"), d.digitos}});
    if (r.vazio()) {
        d.cliente = QStringLiteral("CLIENTE NÃO ENCONTRADO!!!");
    } else {
        if (r.quantidade() > 1)
            d.avisa(
                QStringLiteral("Existem mais de um cliente cadastrado com o Cgc/Cpf digitado!\rO sistema irá "
                               "pesquisar os dados do primeiro registro."),
                shell::TipoMensagem::Informacao, informacao);
        d.cliente = r[0].texto(u"CODCLIENTE") + QStringLiteral(" - ") + r[0].texto(u"NOME");
    }
    d.mascarado = comMascara(d.digitos);
    return d;
}

std::vector<ChequeAberto> FChequesAbertos(db::Conexao &conexao, const QString &codEmpresa,
                                          const QString &cgcCpf)
{
    std::vector<ChequeAberto> v;
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT P.*, F.NOMEEMPRESA FROM PRETERC P LEFT JOIN FILIAIS F ON F.CODEMPRESA = P.CODEMPRESA "
            "WHERE P.CODEMPRESA = :PCODEMPRESA AND P.CGCCPF = :PCGCCPF AND (P.LANCADO <> 'S' OR P.LANCADO "
            "IS NULL) ORDER BY P.CODEMPRESA, P.CODBANCO, P.CODAGEN, P.CONTA, P.NUMCHEQUE, P.DT_EMISSAO"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}, {QStringLiteral("PCGCCPF"), cgcCpf}});
    for (const db::Linha &l : r) {
        ChequeAberto c;
        c.codEmpresa = l.texto(u"CODEMPRESA");
        c.nomeEmpresa = l.texto(u"NOMEEMPRESA");
        c.codBanco = l.texto(u"CODBANCO");
        c.nomeBanco = l.texto(u"NOMEBANCO");
        c.codAgen = l.texto(u"CODAGEN");
        c.conta = l.texto(u"CONTA");
        c.numCheque = l.texto(u"NUMCHEQUE");
        c.valor = l.decimal(u"VLRCHEQUE");
        c.emissao = l.data(u"DT_EMISSAO");
        c.entrada = l.data(u"DT_ENTRADA");
        c.historico = l.texto(u"HISTORICO");
        c.chDevolvido = l.texto(u"CHDEVOLVIDO");
        c.sacado = l.texto(u"SACADO");
        v.push_back(c);
    }
    return v;
}

std::vector<ChequeAberto> FPesquisaChequesLocal(db::Conexao &conexao, const QString &empresa,
                                                const QString &comoDigitado, const QString &digitos)
{
    std::vector<ChequeAberto> v = FChequesAbertos(conexao, empresa, comoDigitado);
    if (v.empty() && comoDigitado != digitos)
        v = FChequesAbertos(conexao, empresa, digitos);
    return v;
}

CredenciaisFiliais FCredenciaisFiliais(const QString &pastaExecutavel,
                                       const db::Conexao::Parametros &principal)
{
    CredenciaisFiliais c;
    c.usuario = principal.usuario.trimmed().isEmpty() ? QStringLiteral("SYSDBA") : principal.usuario;
    c.senha = principal.senha;
    const platform::ArquivoIni ini(QDir(pastaExecutavel).filePath(QStringLiteral("Corvane.ini")));
    if (!ini.existe())
        return c;
    const QString secao = QStringLiteral("ConexaoFiliais");
    const QString usuario = ini.valor(secao, QStringLiteral("Usuario"));
    const QString senha = ini.valor(secao, QStringLiteral("Senha"));
    if (!usuario.trimmed().isEmpty() || !senha.trimmed().isEmpty())
        if (const QString recusa = ini.recusaSenhas(); !recusa.isEmpty())
            throw shell::ErroNegocio(recusa);
    if (!usuario.trimmed().isEmpty())
        c.usuario = shell::FDesembaralhaIni(usuario);
    if (!senha.trimmed().isEmpty())
        c.senha = shell::FDesembaralhaIni(senha);
    bool ok = false;
    const int espera = ini.valor(secao, QStringLiteral("EsperaConexao")).toInt(&ok);
    if (ok && espera > 0)
        c.esperaConexaoSegundos = espera;
    return c;
}

ResultadoPesquisaFiliais FPesquisaChequesFiliais(db::Conexao &conexao, const QString &atual,
                                                 const QString &digitos,
                                                 const CredenciaisFiliais &credenciais,
                                                 const std::function<bool()> &cancelou,
                                                 const std::function<void(const QString &)> &progresso)
{
    ResultadoPesquisaFiliais res;
    std::set<ChaveCheque> vistos;
    const auto avisa = [&](const QString &t) {
        if (progresso)
            progresso(t);
    };
    const auto parou = [&] {
        if (cancelou && cancelou()) {
            res.cancelada = true;
            return true;
        }
        return false;
    };
    const auto junta = [&](const std::vector<ChequeAberto> &cheques) {
        for (const ChequeAberto &c : cheques) {
            if (parou())
                return false;
            if (vistos.insert(chave(c)).second)
                res.cheques.push_back(c);
        }
        return true;
    };

    avisa(QStringLiteral(" Consultando Dados do Banco de Dados Local..."));
    if (!junta(FChequesAbertos(conexao, atual, digitos)))
        return res;

    for (const db::Linha &f : conexao.consultar(
             QStringLiteral("SELECT CODEMPRESA, NOMEEMPRESA, PATH FROM FILIAIS ORDER BY CODEMPRESA"))) {
        if (parou())
            return res;
        const QString codigo = f.texto(u"CODEMPRESA"), nome = f.texto(u"NOMEEMPRESA");
        const QString path = f.texto(u"PATH").trimmed();
        if (path.isEmpty() || codigo == atual)
            continue;
        avisa(QStringLiteral(" Consultando Dados do Banco de Dados da filial ") + codigo +
              QStringLiteral(" - ") + nome + QStringLiteral(" em ") + path + QStringLiteral("..."));
        if (parou())
            return res;
        try {
            db::Conexao filial;
            db::Conexao::Parametros p;
            p.banco = path;
            p.usuario = credenciais.usuario;
            p.senha = credenciais.senha;
            p.esperaConexaoSegundos = credenciais.esperaConexaoSegundos;
            filial.conectar(p);
            avisa(QStringLiteral(" Conexão Ok!!! Buscando Dados..."));
            const std::vector<ChequeAberto> cheques = FChequesAbertos(filial, codigo, digitos);
            filial.desconectar();
            if (!junta(cheques))
                return res;
        } catch (const std::exception &) {
            // The reason stays out of the message: it may name the server's user.
            res.falhas << codigo + QStringLiteral(" - ") + nome;
        }
    }
    return res;
}

QString FMensagemFalhasFiliais(const QStringList &falhas)
{
    if (falhas.isEmpty())
        return {};
    return QStringLiteral("Não foi possível fazer a(s) conexão(ões) com o(s) Banco(s) de Dados da(s) "
                          "filial(ais):\r") +
           falhas.join(u'\r');
}

std::vector<CaminhoFilial> FCaminhosFiliais(db::Conexao &conexao)
{
    std::vector<CaminhoFilial> v;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT CODEMPRESA, NOMEEMPRESA, PATH FROM FILIAIS ORDER BY CODEMPRESA")))
        v.push_back({l.texto(u"CODEMPRESA"), l.texto(u"NOMEEMPRESA"), l.texto(u"PATH")});
    return v;
}

void PGravaCaminhosFiliais(db::Conexao &conexao, const std::vector<CaminhoFilial> &caminhos)
{
    db::Transacao t(conexao);
    for (const CaminhoFilial &c : caminhos)
        conexao.executar(
            QStringLiteral("UPDATE FILIAIS SET PATH = :PPATH WHERE CODEMPRESA = :PCOD"),
            {{QStringLiteral("PPATH"), c.path.trimmed()}, {QStringLiteral("PCOD"), c.codEmpresa.left(2)}});
    t.confirmar();
}

} // namespace clientes
