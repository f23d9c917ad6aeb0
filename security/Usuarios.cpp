#include "Usuarios.h"

#include "HashSenha.h"
#include "SenhaUsuario.h"
#include "security/MensagensSeguranca.h"
#include "shell/inicio/ArvoreMenu.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <QSet>

namespace seguranca {

bool FUsuarioDireitosTotais(db::Conexao &conexao, const QString &usuario)
{
    const QString u = usuario.trimmed().toUpper();
    if (u.isEmpty())
        return false;
    if (u == QLatin1String(UsuarioAdmin) || u == QLatin1String(UsuarioMestre))
        return true;
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT ALFA FROM CADUSUA WHERE USUARIO = :PUSUARIO"),
                          {{QStringLiteral("PUSUARIO"), u}});
    return !r.vazio() && r.primeira().texto(u"ALFA").trimmed() == QLatin1String(shell::MarcaAcessoTotal);
}

namespace {

QString sn(bool b)
{
    return b ? QStringLiteral("S") : QStringLiteral("N");
}

bool ehAdminOuMestre(const QString &u)
{
    return u == QLatin1String(UsuarioAdmin) || u == QLatin1String(UsuarioMestre);
}

QString semAcelerador(const QString &legenda)
{
    QString t = legenda;
    return t.remove(QLatin1Char('&'));
}

void montaGrade(const std::vector<shell::ItemMenu> &arvore, const QString &pai, const QString &prefixo,
                const std::map<QString, QString> &niveis, int tipo, std::vector<LinhaAcesso> &linhas)
{
    for (const shell::ItemMenu &item : arvore) {
        if (QString::fromUtf8(item.pai) != pai)
            continue;
        const QString legenda = QString::fromUtf8(item.legenda);
        if (legenda == QLatin1String("-") || item.tag == -1)
            continue;
        const QString nome = QString::fromUtf8(item.nome);
        const QString caminho = prefixo + semAcelerador(legenda);
        if (shell::FEhSubmenu(nome)) {
            montaGrade(arvore, nome, caminho + QStringLiteral(" ->"), niveis, tipo, linhas);
            continue;
        }
        LinhaAcesso l;
        l.extenso = caminho;
        l.opcao = nome.toUpper();
        if (tipo == AcessoTotalModulo) {
            l.nivel = 3;
        } else {
            const auto it = niveis.find(l.opcao);
            bool ok = false;
            const int n = it == niveis.end() ? 0 : it->second.trimmed().toInt(&ok);
            l.nivel = ok && n >= 0 && n <= 3 ? n : 0;
        }
        linhas.push_back(l);
    }
}

} // namespace

std::vector<LinhaAcesso> FMontaGradeAcessos(const std::map<QString, QString> &niveis, int tipo)
{
    std::vector<LinhaAcesso> linhas;
    montaGrade(shell::FArvoreMenu(), QString(), QString(), niveis, tipo, linhas);
    return linhas;
}

QStringList FSeparaCodigos(const QString &texto)
{
    QStringList codigos;
    for (const QString &c : texto.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (!c.trimmed().isEmpty())
            codigos << c.trimmed();
    return codigos;
}

QString FJuntaCodigos(const QStringList &codigos)
{
    QStringList limpos;
    for (const QString &c : codigos)
        if (!c.trimmed().isEmpty())
            limpos << c.trimmed();
    return limpos.join(QLatin1Char('/'));
}

std::array<bool, 5> FLePrecos(const QString &texto)
{
    return {shell::FContem(QStringLiteral("1"), texto), shell::FContem(QStringLiteral("2"), texto),
            shell::FContem(QStringLiteral("3"), texto), shell::FContem(QStringLiteral("4"), texto),
            shell::FContem(QStringLiteral("C"), texto)};
}

QString FMontaPrecos(const std::array<bool, 5> &marcados)
{
    QString r;
    for (int i = 0; i < 4; ++i)
        if (marcados[std::size_t(i)])
            r += QString::number(i + 1) + QLatin1Char('/');
    if (marcados[4])
        r += QLatin1Char('C');
    return r;
}

QString FMontaTiposCancela(bool tipo51, bool tipo55, bool tipo56)
{
    QString r;
    if (tipo51)
        r += QStringLiteral("51/");
    if (tipo55)
        r += QStringLiteral("55/");
    if (tipo56)
        r += QStringLiteral("56/");
    return r.left(20);
}

QString FSqlSelecaoCodigos(const QString &tabela, const QString &campoCodigo, const QString &campoDescricao,
                           const QString &filtro)
{
    QStringList linhas{QStringLiteral("select"),
                       campoCodigo + QStringLiteral(" as Marca,"),
                       campoCodigo + QStringLiteral(" as Codigo,"),
                       campoDescricao + QStringLiteral(" as Descricao"),
                       QStringLiteral("from"),
                       tabela};
    if (!filtro.isEmpty())
        linhas << QStringLiteral("Where ") + filtro;
    return linhas.join(QLatin1Char('\n'));
}

// ---------------------------------------------------------------- register

CadastroUsuarios::CadastroUsuarios(db::Conexao &conexao, QString sistema)
    : m_conexao(conexao), m_sistema(std::move(sistema))
{
}

void CadastroUsuarios::etapa(const QString &nome) const
{
    if (aoGravar)
        aoGravar(nome);
}

bool CadastroUsuarios::existeTabela(const QString &tabela) const
{
    return !m_conexao
                .consultar(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :PTABELA"),
                           {{QStringLiteral("PTABELA"), tabela}})
                .vazio();
}

bool CadastroUsuarios::existe(const QString &usuario) const
{
    return !m_conexao
                .consultar(QStringLiteral("SELECT 1 FROM CADUSUA WHERE USUARIO = :PUSUARIO"),
                           {{QStringLiteral("PUSUARIO"), usuario.trimmed()}})
                .vazio();
}

QStringList CadastroUsuarios::usuarios() const
{
    QStringList r;
    for (const db::Linha &l :
         m_conexao.consultar(QStringLiteral("SELECT USUARIO FROM CADUSUA ORDER BY USUARIO")))
        r << l.texto(u"USUARIO").trimmed();
    return r;
}

shell::Recusa CadastroUsuarios::FConfereUsuario(const QString &usuario, const QString &modo,
                                                std::optional<DadosUsuario> &lido) const
{
    using shell::Recusa;
    const auto recusa = [](const QString &texto) {
        return Recusa::de(texto, QStringLiteral("USUARIO"), shell::TipoMensagem::Informacao);
    };
    lido.reset();
    if (usuario.isEmpty())
        return recusa(seguranca::kMsgUsuarioEmBranco);
    lido = carrega(usuario);
    const bool inclusao = modo == QLatin1String("I");
    if (lido && inclusao)
        return recusa("Usuário já cadastrado!").limpando();
    if (lido && usuario == QLatin1String(UsuarioAdmin))
        return recusa("Usuário ADMIN não pode ser alterado/excluido!").limpando();
    if (!lido && !inclusao)
        return recusa("Usuário não encontrado!").limpando();
    return Recusa::nenhuma();
}

std::optional<DadosUsuario> CadastroUsuarios::carrega(const QString &usuario) const
{
    const db::Resultado r =
        m_conexao.consultar(QStringLiteral("SELECT * FROM CADUSUA WHERE USUARIO = :PUSUARIO"),
                            {{QStringLiteral("PUSUARIO"), usuario.trimmed()}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    auto t = [&](const char16_t *c) { return l.texto(c).trimmed(); };
    auto s = [&](const char16_t *c) { return l.texto(c).trimmed() == QLatin1String("S"); };
    DadosUsuario d;
    d.usuario = t(u"USUARIO");
    d.nome = t(u"NOME");
    d.lotacao = t(u"LOTACAO");
    d.re = t(u"RE");
    d.cargo = t(u"CARGO");
    d.ramal = t(u"RAMAL");
    d.departamento = t(u"DEPARTAMENTO");
    d.equipamento = t(u"EQUIPAMENTO");
    d.impressora = t(u"IMPRESSORA");
    d.codVendedor = t(u"CODVENDEDOR");
    d.codEmpresa = t(u"CODEMPRESA");
    d.codComprador = t(u"CODCOMPRADOR");
    d.codPerfilCE = t(u"CODPERFILCE");
    d.autorizaOC = s(u"AUTORIZAOC");
    d.autorizaSolicitacao = s(u"AUTORIZASOLIC");
    d.autorizacaoDireta = s(u"AUTORIZADIRETA");
    d.autorizaLimCli = s(u"AUTORIZALIMCLI");
    d.gerente = s(u"GERENTE");
    d.liberaTroca = s(u"LIBERATROCA");
    d.autorizaDesconto = s(u"USUARIOSDESCLIQ");
    d.podeBaixarCheque = s(u"PODEBAIXARCHEQUE");
    d.podeEstornarCheque = s(u"PODEESTORNARCHEQUE");
    d.podeAlterarVoid = s(u"PODEALTERARNUMERODOVOID");
    d.ativo = t(u"ATIVO") != QLatin1String("N");
    d.aprovaConferenciaOC = l.inteiro(u"APROVACONFERENCIAOC") == 1;
    d.podeMexerData = s(u"PODEMEXERDATA");
    d.alteraDescProdOrc = s(u"ALTERADESCPRODORC");
    d.imprimeVendaAPrazo = s(u"IMPRIMEVENDAAPRAZO");
    d.percDescMax = l.decimal(u"PERCDESCMAX");
    d.percDescMaxCart = l.decimal(u"PERCDESCMAXCART");
    d.percMaxDescLiq = l.decimal(u"PERCMAXDESCLIQ");
    d.prazoMedioMax = int(l.inteiro(u"PRAZOMEDIOMAX"));
    d.tempoOcioso = int(l.inteiro(u"TEMPOOCIOSO"));
    const QString tipos = t(u"TIPOSPEDIDOCANCELA");
    d.cancela51 = shell::FContem(QStringLiteral("51"), tipos);
    d.cancela55 = shell::FContem(QStringLiteral("55"), tipos);
    d.cancela56 = shell::FContem(QStringLiteral("56"), tipos);
    d.codOpercAutorizados = t(u"CODOPERCAUTORIZADOS");
    d.tpVendaAutorizados = t(u"TPVENDAAUTORIZADOS");
    d.tpVendaAutorizadosOrc = t(u"TPVENDAAUTORIZADOSORC");
    d.precosAAlterar = t(u"PRECOSAALTERAR");
    d.digitais = {l.bytes(u"DIGITAL1"), l.bytes(u"DIGITAL2"), l.bytes(u"DIGITAL3")};
    d.alfa = t(u"ALFA");
    d.temSenha = FEhHashSenha(t(u"SENHAHASH"));
    return d;
}

int CadastroUsuarios::FRetornaTipoAcesso(const QString &usuario)
{
    const db::Resultado r = m_conexao.consultar(
        QStringLiteral(
            "SELECT TIPOACESSO FROM ACESSOMODULO WHERE USUARIO = :PUSUARIO AND SISTEMAC = :PSISTEMA"),
        {{QStringLiteral("PUSUARIO"), usuario.trimmed()}, {QStringLiteral("PSISTEMA"), m_sistema}});
    if (!r.vazio()) {
        const int tipo = int(r.primeira().inteiro(u"TIPOACESSO"));
        return tipo >= AcessoTotal && tipo <= AcessoPersonalizado ? tipo : AcessoPersonalizado;
    }
    gravaTipoAcesso(usuario.trimmed(), AcessoPersonalizado);
    return AcessoPersonalizado;
}

std::map<QString, QString> CadastroUsuarios::niveisAcesso(const QString &usuario) const
{
    std::map<QString, QString> r;
    for (const db::Linha &l : m_conexao.consultar(
             QStringLiteral(
                 "SELECT OPCAOMENU, NIVELACESS FROM ACESSOS WHERE USUARIO = :PUSUARIO AND SISTEMAC = "
                 ":PSISTEMA"),
             {{QStringLiteral("PUSUARIO"), usuario.trimmed()}, {QStringLiteral("PSISTEMA"), m_sistema}}))
        r[l.texto(u"OPCAOMENU").trimmed().toUpper()] = l.texto(u"NIVELACESS").trimmed();
    return r;
}

bool CadastroUsuarios::temAcessos(const QString &usuario) const
{
    return !m_conexao
                .consultar(QStringLiteral("SELECT FIRST 1 1 FROM ACESSOS WHERE USUARIO = :PUSUARIO"),
                           {{QStringLiteral("PUSUARIO"), usuario.trimmed()}})
                .vazio();
}

QStringList CadastroUsuarios::listaReplicacao() const
{
    QStringList r;
    for (const db::Linha &l : m_conexao.consultar(QStringLiteral(
             "SELECT USUARIO FROM CADUSUA WHERE ATIVO = 'S' AND USUARIO NOT IN ('ADMIN', 'MESTRE') "
             "ORDER BY USUARIO")))
        r << l.texto(u"USUARIO").trimmed();
    return r;
}

std::vector<OperacaoUsuario> CadastroUsuarios::operacoesDoUsuario(const QString &usuario) const
{
    std::vector<OperacaoUsuario> r;
    for (const db::Linha &l : m_conexao.consultar(
             QStringLiteral("SELECT C.CODOPER, C.DESCRICAO, U.USUARIO AS MARCA FROM CDOPERC C "
                            "LEFT JOIN CDOPERC_CADUSUA U ON U.CODOPER = C.CODOPER AND U.USUARIO = :PUSUARIO "
                            "WHERE C.ATIVO = 'S' ORDER BY C.CODOPER"),
             {{QStringLiteral("PUSUARIO"), usuario.trimmed()}}))
        r.push_back({l.texto(u"CODOPER").trimmed(), l.texto(u"DESCRICAO").trimmed(), !l.nulo(u"MARCA")});
    return r;
}

QString CadastroUsuarios::FVerificaSenha(const QString &usuario, const QString &senha) const
{
    if (senha.isEmpty())
        return QStringLiteral("A senha não pode ficar em branco!");
    if (senhaUnicaPorUsuario) {
        // Salted hashes differ for equal passwords: each other user's hash is checked in turn.
        for (const db::Linha &l :
             m_conexao.consultar(QStringLiteral("SELECT SENHAHASH FROM CADUSUA WHERE USUARIO <> :PUSUARIO"),
                                 {{QStringLiteral("PUSUARIO"), usuario.trimmed().toUpper()}}))
            if (FConfereSenha(senha, l.texto(u"SENHAHASH").trimmed()))
                return QStringLiteral("A senha informada já está sendo utilizada por outro usuário!");
    }
    return {};
}

void CadastroUsuarios::gravaTipoAcesso(const QString &usuario, int tipo)
{
    const db::ListaParametros p{{QStringLiteral("PUSUARIO"), usuario},
                                {QStringLiteral("PSISTEMA"), m_sistema},
                                {QStringLiteral("PTIPO"), std::int64_t(tipo)}};
    if (m_conexao.executar(
            QStringLiteral("UPDATE ACESSOMODULO SET TIPOACESSO = :PTIPO WHERE USUARIO = :PUSUARIO "
                           "AND SISTEMAC = :PSISTEMA"),
            p) == 0)
        m_conexao.executar(QStringLiteral("INSERT INTO ACESSOMODULO (USUARIO, SISTEMAC, TIPOACESSO) VALUES "
                                          "(:PUSUARIO, :PSISTEMA, :PTIPO)"),
                           p);
}

void CadastroUsuarios::gravaAcessos(const QString &usuario, const std::vector<LinhaAcesso> &grade)
{
    const std::map<QString, QString> atuais = niveisAcesso(usuario);
    for (const LinhaAcesso &l : grade) {
        const QString opcao = l.opcao.trimmed().toUpper();
        if (opcao.isEmpty())
            continue;
        const db::ListaParametros chave{{QStringLiteral("PUSUARIO"), usuario},
                                        {QStringLiteral("PSISTEMA"), m_sistema},
                                        {QStringLiteral("POPCAO"), opcao}};
        if (l.nivel < 1 || l.nivel > 3) {
            if (atuais.count(opcao))
                m_conexao.executar(
                    QStringLiteral("DELETE FROM ACESSOS WHERE USUARIO = :PUSUARIO AND SISTEMAC = "
                                   ":PSISTEMA AND OPCAOMENU = :POPCAO"),
                    chave);
            continue;
        }
        const db::ListaParametros p{{QStringLiteral("PUSUARIO"), usuario},
                                    {QStringLiteral("PSISTEMA"), m_sistema},
                                    {QStringLiteral("POPCAO"), opcao},
                                    {QStringLiteral("PNIVEL"), QString::number(l.nivel)},
                                    {QStringLiteral("PEXTENSO"), l.extenso.left(100)}};
        if (atuais.count(opcao))
            m_conexao.executar(
                QStringLiteral("UPDATE ACESSOS SET NIVELACESS = :PNIVEL, EXTENSO = :PEXTENSO WHERE "
                               "USUARIO = :PUSUARIO AND SISTEMAC = :PSISTEMA AND OPCAOMENU = :POPCAO"),
                p);
        else
            m_conexao.executar(
                QStringLiteral("INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS, "
                               "EXTENSO) VALUES (:PUSUARIO, :PSISTEMA, :POPCAO, :PNIVEL, :PEXTENSO)"),
                p);
    }
}

void CadastroUsuarios::replica(const QString &origem, const QStringList &destinos, int tipo)
{
    const db::Resultado alfa = m_conexao.consultar(
        QStringLiteral("SELECT ALFA FROM CADUSUA WHERE USUARIO = :P"), {{QStringLiteral("P"), origem}});
    const QString alfaOrigem = alfa.vazio() ? QString() : alfa.primeira().texto(u"ALFA").trimmed();
    // Read before any target is touched, so that the source's rows survive whatever is marked.
    const db::Resultado linhas = m_conexao.consultar(
        QStringLiteral(
            "SELECT OPCAOMENU, NIVELACESS, EXTENSO FROM ACESSOS WHERE USUARIO = :PUSUARIO AND SISTEMAC = "
            ":PSISTEMA"),
        {{QStringLiteral("PUSUARIO"), origem}, {QStringLiteral("PSISTEMA"), m_sistema}});
    QSet<QString> feitos;
    for (const QString &d : destinos) {
        const QString destino = d.trimmed().toUpper();
        if (destino.isEmpty() || destino == origem || ehAdminOuMestre(destino) || feitos.contains(destino))
            continue;
        feitos.insert(destino);
        etapa(QStringLiteral("replicacao"));
        m_conexao.executar(
            QStringLiteral("UPDATE CADUSUA SET ALFA = :PALFA WHERE USUARIO = :PUSUARIO"),
            {{QStringLiteral("PALFA"), alfaOrigem.isEmpty() ? db::Nulo : db::Valor(alfaOrigem)},
             {QStringLiteral("PUSUARIO"), destino}});
        m_conexao.executar(
            QStringLiteral("DELETE FROM ACESSOS WHERE USUARIO = :PUSUARIO AND SISTEMAC = :PSISTEMA"),
            {{QStringLiteral("PUSUARIO"), destino}, {QStringLiteral("PSISTEMA"), m_sistema}});
        for (const db::Linha &l : linhas)
            m_conexao.executar(
                QStringLiteral("INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS, "
                               "EXTENSO) VALUES (:PUSUARIO, :PSISTEMA, :POPCAO, :PNIVEL, :PEXTENSO)"),
                {{QStringLiteral("PUSUARIO"), destino},
                 {QStringLiteral("PSISTEMA"), m_sistema},
                 {QStringLiteral("POPCAO"), l.valor(u"OPCAOMENU")},
                 {QStringLiteral("PNIVEL"), l.valor(u"NIVELACESS")},
                 {QStringLiteral("PEXTENSO"), l.valor(u"EXTENSO")}});
        gravaTipoAcesso(destino, tipo);
    }
}

void CadastroUsuarios::gravaOperacoes(const QString &usuario, const QStringList &codigos)
{
    m_conexao.executar(QStringLiteral("DELETE FROM CDOPERC_CADUSUA WHERE USUARIO = :PUSUARIO"),
                       {{QStringLiteral("PUSUARIO"), usuario}});
    QSet<QString> feitos;
    for (const QString &c : codigos) {
        const QString codigo = c.trimmed();
        if (codigo.isEmpty() || feitos.contains(codigo))
            continue;
        feitos.insert(codigo);
        m_conexao.executar(
            QStringLiteral("INSERT INTO CDOPERC_CADUSUA (CODOPER, USUARIO) VALUES (:PCODOPER, :PUSUARIO)"),
            {{QStringLiteral("PCODOPER"), codigo}, {QStringLiteral("PUSUARIO"), usuario}});
    }
}

void CadastroUsuarios::grava(const GravacaoUsuario &g)
{
    const DadosUsuario &d = g.dados;
    const QString usuario = d.usuario.trimmed().toUpper();
    if (usuario.isEmpty())
        throw shell::ErroNegocio(seguranca::kMsgUsuarioEmBranco);
    if (usuario.size() > 10)
        throw shell::ErroNegocio(QStringLiteral("O nome do usuário tem no máximo 10 caracteres!"));
    const bool existia = existe(usuario);
    if (g.inclusao && existia)
        throw shell::ErroNegocio(QStringLiteral("Usuário já cadastrado!"));
    if (!g.inclusao && !existia)
        throw shell::ErroNegocio(QStringLiteral("Usuário não encontrado!"));
    // ADMIN is built in: its first password comes from the login and later ones only through the
    // password change with the current one, so the register neither creates nor changes it.
    if (usuario == QLatin1String(UsuarioAdmin))
        throw shell::ErroNegocio(seguranca::kMsgAdminNaoAlteravel);
    if (g.inclusao || !g.senha.isEmpty()) {
        const QString motivo = FVerificaSenha(usuario, g.senha);
        if (!motivo.isEmpty())
            throw shell::ErroNegocio(motivo);
    }
    for (const Decimal &v : {d.percDescMax, d.percDescMaxCart, d.percMaxDescLiq})
        if (v.negativo())
            throw shell::ErroNegocio(QStringLiteral("Valor negativo inválido!"));
    if (d.prazoMedioMax < 0 || d.tempoOcioso < 0)
        throw shell::ErroNegocio(QStringLiteral("Valor negativo inválido!"));
    const int tipo = g.tipoAcesso >= AcessoTotal && g.tipoAcesso <= AcessoPersonalizado ? g.tipoAcesso
                                                                                        : AcessoPersonalizado;

    // Hashed before the transaction: the slow hash does not hold locks.
    const QString hash = g.senha.isEmpty() ? QString() : FGeraHashSenha(g.senha);
    auto texto = [](const QString &s) { return s.trimmed().isEmpty() ? db::Nulo : db::Valor(s.trimmed()); };
    auto codigo = [&](const QString &s, int largura) {
        return s.trimmed().isEmpty() ? db::Nulo : db::Valor(shell::FZeroEsquerda(s.trimmed(), largura));
    };
    auto bytes = [](const QByteArray &b) { return b.isEmpty() ? db::Nulo : db::Valor(b); };

    db::Transacao tr(m_conexao);
    try {
        etapa(QStringLiteral("tipoacesso"));
        gravaTipoAcesso(usuario, tipo);

        etapa(QStringLiteral("cadusua"));
        const db::ListaParametros p{
            {QStringLiteral("PUSUARIO"), usuario},
            {QStringLiteral("PNOME"), texto(d.nome)},
            {QStringLiteral("PLOTACAO"), texto(d.lotacao)},
            {QStringLiteral("PRE"), texto(d.re)},
            {QStringLiteral("PCARGO"), texto(d.cargo)},
            {QStringLiteral("PRAMAL"), texto(d.ramal)},
            {QStringLiteral("PDEPARTAMENTO"), texto(d.departamento)},
            {QStringLiteral("PEQUIPAMENTO"), texto(d.equipamento)},
            {QStringLiteral("PIMPRESSORA"), texto(d.impressora)},
            {QStringLiteral("PCODVENDEDOR"), codigo(d.codVendedor, 4)},
            {QStringLiteral("PCODEMPRESA"), codigo(d.codEmpresa, 2)},
            {QStringLiteral("PCODCOMPRADOR"), codigo(d.codComprador, 3)},
            {QStringLiteral("PCODPERFILCE"), codigo(d.codPerfilCE, 4)},
            {QStringLiteral("PAUTORIZAOC"), sn(d.autorizaOC)},
            {QStringLiteral("PAUTORIZASOLIC"), sn(d.autorizaSolicitacao)},
            {QStringLiteral("PAUTORIZADIRETA"), sn(d.autorizacaoDireta && d.autorizaSolicitacao)},
            {QStringLiteral("PAUTORIZALIMCLI"), sn(d.autorizaLimCli)},
            {QStringLiteral("PGERENTE"), sn(d.gerente)},
            {QStringLiteral("PLIBERATROCA"), sn(d.liberaTroca)},
            {QStringLiteral("PUSUARIOSDESCLIQ"), sn(d.autorizaDesconto)},
            {QStringLiteral("PPODEBAIXARCHEQUE"), sn(d.podeBaixarCheque)},
            {QStringLiteral("PPODEESTORNARCHEQUE"), sn(d.podeEstornarCheque)},
            {QStringLiteral("PPODEALTERARNUMERODOVOID"), sn(d.podeAlterarVoid)},
            {QStringLiteral("PATIVO"), sn(d.ativo)},
            {QStringLiteral("PAPROVACONFERENCIAOC"), std::int64_t(d.aprovaConferenciaOC ? 1 : 0)},
            {QStringLiteral("PPODEMEXERDATA"), sn(d.podeMexerData)},
            {QStringLiteral("PALFA"),
             tipo == AcessoTotal ? db::Valor(QString::fromLatin1(shell::MarcaAcessoTotal)) : db::Nulo},
            {QStringLiteral("PPERCDESCMAX"), d.percDescMax},
            {QStringLiteral("PPERCDESCMAXCART"), d.percDescMaxCart},
            {QStringLiteral("PPRAZOMEDIOMAX"), std::int64_t(d.prazoMedioMax)},
            {QStringLiteral("PPERCMAXDESCLIQ"), d.percMaxDescLiq},
            {QStringLiteral("PTEMPOOCIOSO"), std::int64_t(d.tempoOcioso)},
            {QStringLiteral("PTIPOSPEDIDOCANCELA"),
             FMontaTiposCancela(d.cancela51, d.cancela55, d.cancela56)},
            {QStringLiteral("PALTERADESCPRODORC"), sn(d.alteraDescProdOrc)},
            {QStringLiteral("PIMPRIMEVENDAAPRAZO"), sn(d.imprimeVendaAPrazo)},
            {QStringLiteral("PCODOPERCAUTORIZADOS"), texto(d.codOpercAutorizados)},
            {QStringLiteral("PTPVENDAAUTORIZADOS"), texto(d.tpVendaAutorizados)},
            {QStringLiteral("PTPVENDAAUTORIZADOSORC"), texto(d.tpVendaAutorizadosOrc)},
            {QStringLiteral("PPRECOSAALTERAR"), d.precosAAlterar.trimmed()},
            {QStringLiteral("PDIGITAL1"), bytes(d.digitais[0])},
            {QStringLiteral("PDIGITAL2"), bytes(d.digitais[1])},
            {QStringLiteral("PDIGITAL3"), bytes(d.digitais[2])},
        };
        static const QStringList colunas{"NOME",
                                         "LOTACAO",
                                         "RE",
                                         "CARGO",
                                         "RAMAL",
                                         "DEPARTAMENTO",
                                         "EQUIPAMENTO",
                                         "IMPRESSORA",
                                         "CODVENDEDOR",
                                         "CODEMPRESA",
                                         "CODCOMPRADOR",
                                         "CODPERFILCE",
                                         "AUTORIZAOC",
                                         "AUTORIZASOLIC",
                                         "AUTORIZADIRETA",
                                         "AUTORIZALIMCLI",
                                         "GERENTE",
                                         "LIBERATROCA",
                                         "USUARIOSDESCLIQ",
                                         "PODEBAIXARCHEQUE",
                                         "PODEESTORNARCHEQUE",
                                         "PODEALTERARNUMERODOVOID",
                                         "ATIVO",
                                         "APROVACONFERENCIAOC",
                                         "PODEMEXERDATA",
                                         "ALFA",
                                         "PERCDESCMAX",
                                         "PERCDESCMAXCART",
                                         "PRAZOMEDIOMAX",
                                         "PERCMAXDESCLIQ",
                                         "TEMPOOCIOSO",
                                         "TIPOSPEDIDOCANCELA",
                                         "ALTERADESCPRODORC",
                                         "IMPRIMEVENDAAPRAZO",
                                         "CODOPERCAUTORIZADOS",
                                         "TPVENDAAUTORIZADOS",
                                         "TPVENDAAUTORIZADOSORC",
                                         "PRECOSAALTERAR",
                                         "DIGITAL1",
                                         "DIGITAL2",
                                         "DIGITAL3"};
        if (existia) {
            QStringList sets;
            for (const QString &c : colunas)
                sets << c + QStringLiteral(" = :P") + c;
            m_conexao.executar(QStringLiteral("UPDATE CADUSUA SET ") + sets.join(QStringLiteral(", ")) +
                                   QStringLiteral(" WHERE USUARIO = :PUSUARIO"),
                               p);
        } else {
            QStringList valores;
            for (const QString &c : colunas)
                valores << QStringLiteral(":P") + c;
            m_conexao.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, ") +
                                   colunas.join(QStringLiteral(", ")) +
                                   QStringLiteral(") VALUES (:PUSUARIO, ") +
                                   valores.join(QStringLiteral(", ")) + QStringLiteral(")"),
                               p);
        }
        if (!hash.isEmpty())
            PGravaHashSenhaUsuario(m_conexao, usuario, hash);

        if (tipo != AcessoTotal) {
            etapa(QStringLiteral("acessos"));
            std::vector<LinhaAcesso> grade = g.grade;
            if (tipo == AcessoTotalModulo)
                for (LinhaAcesso &l : grade)
                    l.nivel = 3;
            gravaAcessos(usuario, grade);
        }
        if (!g.inclusao && !g.replicarPara.isEmpty())
            replica(usuario, g.replicarPara, tipo);
        if (g.operacoes) {
            etapa(QStringLiteral("operacoes"));
            gravaOperacoes(usuario, *g.operacoes);
        }
        etapa(QStringLiteral("confirmacao"));
        tr.confirmar();
    } catch (...) {
        tr.desfazer();
        throw;
    }
}

QString CadastroUsuarios::FMotivoNaoExclui(const QString &usuario) const
{
    const QString u = usuario.trimmed().toUpper();
    if (ehAdminOuMestre(u))
        return QStringLiteral("Este usuário não pode ser apagado!");
    // The operators' table arrives with another area; without it no user is bound to one.
    if (existeTabela(QStringLiteral("OPERADOR")) &&
        !m_conexao
             .consultar(QStringLiteral("SELECT FIRST 1 1 FROM OPERADOR WHERE USUARIO = :PUSUARIO"),
                        {{QStringLiteral("PUSUARIO"), u}})
             .vazio())
        return QStringLiteral("Este usuário está ligado a um operador!");
    return {};
}

void CadastroUsuarios::exclui(const QString &usuario)
{
    const QString u = usuario.trimmed().toUpper();
    const QString motivo = FMotivoNaoExclui(u);
    if (!motivo.isEmpty())
        throw shell::ErroNegocio(motivo);
    const bool temMeuMenu = existeTabela(QStringLiteral("MEUMENU"));
    const db::ListaParametros p{{QStringLiteral("PUSUARIO"), u}};
    db::Transacao tr(m_conexao);
    try {
        etapa(QStringLiteral("cadusua"));
        m_conexao.executar(QStringLiteral("DELETE FROM CADUSUA WHERE USUARIO = :PUSUARIO"), p);
        etapa(QStringLiteral("acessos"));
        m_conexao.executar(QStringLiteral("DELETE FROM ACESSOS WHERE USUARIO = :PUSUARIO"), p);
        m_conexao.executar(QStringLiteral("DELETE FROM ACESSOMODULO WHERE USUARIO = :PUSUARIO"), p);
        if (temMeuMenu)
            m_conexao.executar(QStringLiteral("DELETE FROM MEUMENU WHERE USUARIO = :PUSUARIO"), p);
        etapa(QStringLiteral("operacoes"));
        m_conexao.executar(QStringLiteral("DELETE FROM CDOPERC_CADUSUA WHERE USUARIO = :PUSUARIO"), p);
        etapa(QStringLiteral("confirmacao"));
        tr.confirmar();
    } catch (...) {
        tr.desfazer();
        throw;
    }
}

// ---------------------------------------------------------------- server-only rule and list

QString FVerificaAcessoServidor(db::Conexao &conexao)
{
    QString valor;
    try {
        const db::Resultado r = conexao.consultar(
            QStringLiteral("Select AcessaCadUsuarioSomenteServidor As AcessaUsuarioServidor From ParaCad"));
        if (!r.vazio())
            valor = r.primeira().texto(u"ACESSAUSUARIOSERVIDOR").trimmed();
    } catch (const db::ErroBanco &e) {
        return QStringLiteral("Parametro não encontrado!\rMotivo: ") + QString::fromUtf8(e.what()) +
               QStringLiteral("\rAtualize a base de dados!");
    }
    // A database named through a server is opened from a workstation.
    if (valor == QLatin1String("S") && !db::Conexao::ehLocal(conexao.parametros().banco))
        return QStringLiteral("Impossível acionar esta rotina de uma estação!");
    return {};
}

std::vector<LinhaImpressa> FLinhasListaAcessos(db::Conexao &conexao, const QString &usuario,
                                               const QString &sistema)
{
    const db::Resultado r =
        usuario.isEmpty()
            ? conexao.consultar(
                  QStringLiteral("SELECT USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS, EXTENSO FROM "
                                 "ACESSOS ORDER BY USUARIO, SISTEMAC, OPCAOMENU"))
            : conexao.consultar(
                  QStringLiteral("SELECT USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS, EXTENSO FROM "
                                 "ACESSOS WHERE USUARIO = :PUSUARIO AND SISTEMAC = :PSISTEMA ORDER BY "
                                 "OPCAOMENU"),
                  {{QStringLiteral("PUSUARIO"), usuario}, {QStringLiteral("PSISTEMA"), sistema}});
    std::vector<LinhaImpressa> linhas;
    QString usuarioAnterior, sistemaAnterior;
    bool primeira = true;
    for (const db::Linha &l : r) {
        LinhaImpressa li;
        const QString u = l.texto(u"USUARIO").trimmed();
        const QString s = l.texto(u"SISTEMAC").trimmed();
        if (primeira || u != usuarioAnterior) {
            li.push_back({0, u});
            li.push_back({13, s});
        } else if (s != sistemaAnterior) {
            li.push_back({13, s});
        }
        li.push_back({23, l.texto(u"OPCAOMENU").trimmed()});
        li.push_back({38, l.texto(u"NIVELACESS").trimmed()});
        li.push_back({48, l.texto(u"EXTENSO").trimmed()});
        linhas.push_back(li);
        usuarioAnterior = u;
        sistemaAnterior = s;
        primeira = false;
    }
    return linhas;
}

} // namespace seguranca
