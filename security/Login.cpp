#include "Login.h"

#include "HashSenha.h"
#include "SenhaUsuario.h"
#include "security/MensagensSeguranca.h"
#include "shell/db/Transacoes.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

#include <QSet>

#include <map>

namespace seguranca {

using shell::TipoMensagem;

namespace {

const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

shell::Recusa recusaAviso(const QString &texto)
{
    return shell::Recusa::de(texto).comTitulo(QStringLiteral("Aviso"));
}

void aviso(std::vector<shell::Aviso> &m, const QString &texto)
{
    m.push_back({TipoMensagem::Aviso, texto, QStringLiteral("Aviso")});
}

void informacao(std::vector<shell::Aviso> &m, const QString &titulo, const QString &texto)
{
    m.push_back({TipoMensagem::Informacao, texto, titulo});
}

// The messages as the window shows them: a refusal's last message is its box, the ones before it
// its warnings; an acceptance has warnings only.
shell::Recusa recusaDe(const std::vector<shell::Aviso> &m, bool recusado)
{
    shell::Recusa r;
    const std::size_t avisos = recusado && !m.empty() ? m.size() - 1 : m.size();
    r.avisos.assign(m.begin(), m.begin() + std::ptrdiff_t(avisos));
    if (recusado) {
        if (m.empty()) {
            r.silenciosa = true;
        } else {
            r.texto = m.back().texto;
            r.tipo = m.back().tipo;
            r.titulo = m.back().titulo;
        }
    }
    return r;
}

ResultadoCampo falha(CampoLogin foco, shell::Recusa recusa)
{
    ResultadoCampo r;
    r.recusa = std::move(recusa);
    r.foco = foco;
    return r;
}

bool usuarioMestre(const QString &usuario)
{
    const QString u = usuario.trimmed().toUpper();
    return u == QLatin1String("MESTRE") || u == QLatin1String("ADMIN");
}

bool temColuna(const db::Linha &l, const char *coluna)
{
    return l.temColuna(QString::fromLatin1(coluna));
}

QString textoColuna(const db::Linha &l, const char *coluna)
{
    return temColuna(l, coluna) ? l.texto(QString::fromLatin1(coluna)).trimmed() : QString();
}

} // namespace

bool FTriggerMvGeralDesativos(db::Conexao &conexao)
{
    // Missing counts as inactive: the stock ledger would be written without them.
    const db::Resultado r = conexao.consultar(
        QStringLiteral("select T.RDB$TRIGGER_NAME as NOME, T.RDB$TRIGGER_INACTIVE as INATIVO "
                       "from RDB$TRIGGERS T "
                       "where T.RDB$TRIGGER_NAME in ('MVGERAL_AD0', 'MVGERAL_AI0', 'MVGERAL_AU0', "
                       "'MVGERAL_BI0')"));
    QSet<QString> ativos;
    for (const db::Linha &l : r)
        if (l.inteiro(u"INATIVO") != 1)
            ativos.insert(l.texto(u"NOME").trimmed());
    return ativos.size() < 4;
}

shell::ResultadoAcesso FPassoAcessoLogin(const std::vector<shell::ItemMenu> &arvore,
                                         const std::function<QString(const QString &)> &nivelItem,
                                         bool acessoTotal)
{
    QSet<QString> submenus;
    for (const shell::ItemMenu &i : arvore)
        if (*i.pai)
            submenus.insert(QString::fromUtf8(i.pai));
    std::map<QString, QString> niveis;
    const auto nivelDe = [&](const QString &nome) {
        auto it = niveis.find(nome);
        if (it == niveis.end())
            it = niveis.emplace(nome, acessoTotal ? QStringLiteral("3") : nivelItem(nome).trimmed()).first;
        return it->second;
    };
    for (const shell::ItemMenu &i : arvore) {
        const QString nome = QString::fromUtf8(i.nome);
        if (submenus.contains(nome))
            continue;
        const QString nivel = nivelDe(nome);
        if (nivel.isEmpty() || nivel == QLatin1String("0"))
            continue;
        const QString legenda = QString::fromUtf8(i.legenda);
        // The names key the access levels, whose column holds 8 characters.
        if (nome.size() > 8)
            throw ErroItemMenu(QStringLiteral("O item de menu ") + nome + QStringLiteral(": ") + legenda +
                               QStringLiteral(" possui mais de 8 caracteres.") + QStringLiteral("\r") +
                               QStringLiteral("Altere esse item para iniciar o sistema."));
        if (!*i.dica && legenda != QLatin1String("-"))
            throw ErroItemMenu(QStringLiteral("O item de menu ") + nome + QStringLiteral(": ") + legenda +
                               QStringLiteral(" Está sem o hint definido.") + QStringLiteral("\r") +
                               QStringLiteral(" Preencha o campo hint com o nome do form."));
    }
    return shell::FPassoAcesso(arvore, nivelDe, acessoTotal);
}

struct TLogin::Usuario
{
    QString usuario;
    QString senhaHash;
    std::optional<QString> ativo; // nullopt: the column does not exist
    QString codEmpresa;
    QString podeMexerData;
    QString alfa;
    int tempoOcioso = 0;
};

TLogin::TLogin(db::Conexao &conexao, const std::vector<shell::ItemMenu> &arvore)
    : m_conexao(conexao), m_arvore(arvore)
{
    const db::Resultado empresa = m_conexao.consultar(QStringLiteral("select * from EMPRESA"));
    if (!empresa.vazio())
        m_nomeEmpresa = empresa.primeira().texto(u"EMPRESA").trimmed();
    m_dataServidor =
        m_conexao.consultar(QStringLiteral("select CURRENT_DATE as DATASERVIDOR from RDB$DATABASE"))
            .primeira()
            .data(u"DATASERVIDOR")
            .toString(kFormatoData);
    if (shell::FExisteCampo(m_conexao, QStringLiteral("PARACAD"), QStringLiteral("ABRIRCOMBOFILIAIS"))) {
        const db::Resultado p = m_conexao.consultar(QStringLiteral("select ABRIRCOMBOFILIAIS from PARACAD"));
        m_abrirCombo = !p.vazio() && p.primeira().texto(u"ABRIRCOMBOFILIAIS").trimmed() == QLatin1String("S");
    }
    recarrega();
}

void TLogin::recarrega()
{
    m_filiais.clear();
    const db::Resultado r = m_conexao.consultar(
        QStringLiteral("select * from FILIAIS where FILIALATIVA = 'S' order by CODEMPRESA"));
    for (const db::Linha &l : r)
        m_filiais.push_back({textoColuna(l, "CODEMPRESA"), textoColuna(l, "NOMEEMPRESA"),
                             textoColuna(l, "ESTADO"), textoColuna(l, "CGC"), textoColuna(l, "ENDERECO"),
                             textoColuna(l, "CODCIDADE"), textoColuna(l, "MASCARACTB")});
}

const FilialLogin *TLogin::filial(const QString &codigo) const
{
    for (const FilialLogin &f : m_filiais)
        if (f.codigo == codigo)
            return &f;
    return nullptr;
}

QString TLogin::filialProposta(const QString &mostrada) const
{
    if (m_filiais.empty())
        return {};
    const QString c = mostrada.trimmed();
    if (!c.isEmpty() && filial(shell::FZeroEsquerda(c, 2)))
        return shell::FZeroEsquerda(c, 2);
    return m_filiais.front().codigo;
}

QString TLogin::filialLocal()
{
    if (!shell::FExisteCampo(m_conexao, QStringLiteral("PARACAD"), QStringLiteral("ACESSOFILIALLOCAL")))
        return {};
    try {
        const db::Resultado r = m_conexao.consultar(
            QStringLiteral("SELECT PARACAD.ACESSOFILIALLOCAL, PARACAD.FILIALLOCAL FROM PARACAD "));
        if (r.vazio() || r.primeira().inteiro(u"ACESSOFILIALLOCAL") != 1)
            return {};
        return r.primeira().texto(u"FILIALLOCAL").trimmed();
    } catch (const db::ErroBanco &) {
        return {}; // an older database without FILIALLOCAL: the workstation is free
    }
}

shell::Recusa TLogin::recusaPorTriggers()
{
    if (!FTriggerMvGeralDesativos(m_conexao))
        return {};
    return shell::Recusa::de(
               QStringLiteral("Atenção!!! Os triggers da MvGeral estão desativados ou não foram criados.\r"
                              "O sistema só poderá ser utilizado quando esses triggers estiverem criados e "
                              "ativados. Chamar suporte!"),
               {}, TipoMensagem::Informacao)
        .comTitulo(QStringLiteral("Informação"));
}

bool TLogin::precisaSenhaAdmin()
{
    const db::Resultado r =
        m_conexao.consultar(QStringLiteral("select SENHAHASH from CADUSUA where USUARIO = :PUsuario"),
                            {{"PUsuario", QStringLiteral("ADMIN")}});
    return r.vazio() || !FEhHashSenha(r.primeira().texto(u"SENHAHASH").trimmed());
}

shell::Recusa TLogin::definirSenhaAdmin(const QString &senha, const QString &confirmacao)
{
    const QString nova = senha.trimmed();
    const QString confirma = confirmacao.trimmed();
    if (nova.isEmpty())
        return recusaAviso(seguranca::kMsgNovaSenhaEmBranco);
    if (confirma.isEmpty())
        return recusaAviso(seguranca::kMsgSenhaConfirmacaoEmBranco);
    if (nova != confirma)
        return recusaAviso(seguranca::kMsgSenhaConfirmacaoDiferenteNovaSenha);
    try {
        const QString hash = FGeraHashSenha(nova);
        const QString admin = QStringLiteral("ADMIN");
        db::Transacao t(m_conexao);
        if (PGravaHashSenhaUsuario(m_conexao, admin, hash) == 0) {
            m_conexao.executar(QStringLiteral("insert into CADUSUA (USUARIO, NOME, ATIVO) "
                                              "values (:PUsuario, :PNome, 'S')"),
                               {{"PUsuario", admin}, {"PNome", QStringLiteral("Administrador")}});
            PGravaHashSenhaUsuario(m_conexao, admin, hash);
        }
        t.confirmar();
    } catch (const std::exception &e) {
        return recusaAviso(QStringLiteral("Ocorreu um erro ao gravar a nova senha :\r") +
                           QString::fromUtf8(e.what()));
    }
    return {};
}

std::optional<TLogin::Usuario> TLogin::leUsuario(const QString &usuario)
{
    const db::Resultado r = m_conexao.consultar(
        QStringLiteral("select * from CADUSUA where USUARIO = :PUsuario"), {{"PUsuario", usuario.trimmed()}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    Usuario u;
    u.usuario = textoColuna(l, "USUARIO");
    u.senhaHash = textoColuna(l, "SENHAHASH");
    if (temColuna(l, "ATIVO"))
        u.ativo = textoColuna(l, "ATIVO");
    u.codEmpresa = textoColuna(l, "CODEMPRESA");
    u.podeMexerData = textoColuna(l, "PODEMEXERDATA");
    u.alfa = textoColuna(l, "ALFA");
    if (temColuna(l, "TEMPOOCIOSO"))
        u.tempoOcioso = int(l.inteiro(u"TEMPOOCIOSO"));
    return u;
}

ResultadoLogin TLogin::confereTrocaSenha(const QString &usuario, const QString &senha)
{
    ResultadoLogin r;
    EntradaLogin e;
    e.usuario = usuario;
    e.senha = senha;
    Mensagens m;
    if (!recusaCredenciais(leUsuario(usuario), e, r, m))
        r.desfecho = Desfecho::Aceito;
    r.recusa = recusaDe(m, r.desfecho != Desfecho::Aceito);
    return r;
}

bool TLogin::recusaCredenciais(const std::optional<Usuario> &u, const EntradaLogin &e, ResultadoLogin &r,
                               Mensagens &m)
{
    // Each refusal counts toward the fifth failure, wherever the password was typed.
    const auto recusa = [&](CampoLogin foco) {
        r.desfecho = contaTentativa(m) ? Desfecho::Encerrar : Desfecho::Recusado;
        r.foco = foco;
        return r.desfecho == Desfecho::Recusado;
    };
    if (!u) {
        if (recusa(CampoLogin::Usuario)) {
            aviso(m, QStringLiteral("Usuário inválido!"));
            r.limparUsuario = r.limparSenha = true;
        }
        return true;
    }
    if (!e.porDigital && !FConfereSenha(e.senha.trimmed(), u->senhaHash)) {
        if (recusa(CampoLogin::Senha)) {
            aviso(m, shell::kMsgSenhaInvalida);
            r.limparSenha = true;
        }
        return true;
    }
    if (!u->ativo) {
        informacao(m, QStringLiteral("Informação! "),
                   QStringLiteral(
                       "Atualize a base de dados!\rO campo ativo do cadastro de usuários não foi criado!"));
    } else if (*u->ativo == QLatin1String("N")) {
        if (recusa(CampoLogin::Usuario)) {
            informacao(m, QStringLiteral("Informação! "), seguranca::kMsgUsuarioDesativado);
            r.limparUsuario = r.limparSenha = true;
        }
        return true;
    }
    return false;
}

EstadoUsuario TLogin::estadoDe(const Usuario &u)
{
    EstadoUsuario e;
    e.achado = true;
    if (m_filiais.empty()) {
        // No active branch: the fields are hidden and the work goes to branch "00".
        e.codEmpresa = QStringLiteral("00");
        e.filialHabilitada = e.listaHabilitada = false;
    } else if (!u.codEmpresa.isEmpty()) {
        e.codEmpresa = u.codEmpresa;
        e.filialHabilitada = e.listaHabilitada = false;
    }
    // A free user may always pick from the list: the parameter only ever opens it.
    const QString local = m_filiais.empty() ? QString() : filialLocal();
    if (!local.isEmpty()) {
        e.codEmpresa = local;
        e.filialHabilitada = e.listaHabilitada = false;
    }
    e.dataHabilitada = usuarioMestre(u.usuario) || u.podeMexerData.startsWith(QLatin1Char('S'));
    return e;
}

ResultadoCampo TLogin::verificaUsuario(const QString &usuario, EstadoUsuario *estado)
{
    ResultadoCampo r;
    if (usuario.trimmed().isEmpty())
        return falha(CampoLogin::Usuario, recusaAviso(QStringLiteral("O usuário não pode ficar em branco!")));
    const std::optional<Usuario> u = leUsuario(usuario);
    if (!u)
        return falha(CampoLogin::Usuario,
                     shell::Recusa::de(QStringLiteral("Usuario inválido."), {}, TipoMensagem::Erro)
                         .comTitulo(QStringLiteral("Erro")));
    if (estado)
        *estado = estadoDe(*u);
    r.texto = usuario.trimmed();
    return r;
}

ResultadoCampo TLogin::verificaData(const QString &texto, int anoBase)
{
    QString resto = texto;
    resto.remove(QLatin1Char('/')).remove(QLatin1Char('_'));
    if (resto.trimmed().isEmpty())
        return falha(CampoLogin::DataMov,
                     recusaAviso(QStringLiteral("Data de movimento não pode ficar em branco!")));
    QString completa;
    std::vector<shell::Aviso> avisos;
    try {
        completa = shell::FCompletaData(texto, QDate::currentDate(), anoBase, avisos);
    } catch (const shell::ErroConversao &) {
    }
    if (!shell::FDataValida(completa)) {
        shell::Recusa r = recusaAviso(QStringLiteral("Data de movimento inválida!")).limpando();
        r.avisos = std::move(avisos);
        return falha(CampoLogin::DataMov, std::move(r));
    }
    ResultadoCampo r;
    r.texto = shell::textoParaData(completa).toString(kFormatoData);
    return r;
}

ResultadoCampo TLogin::verificaFilial(const QString &codigo, bool listaComFoco)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty()) {
        if (!m_filiais.empty() && !listaComFoco)
            return falha(CampoLogin::Filial,
                         recusaAviso(QStringLiteral("Empresa não pode ficar em branco!")).limpando());
        return {};
    }
    const QString completo = shell::FZeroEsquerda(c, 2);
    if (!filial(completo))
        return falha(CampoLogin::Filial,
                     recusaAviso(QStringLiteral("Código de filial ou empresa inválido!")).limpando());
    ResultadoCampo r;
    r.texto = completo;
    return r;
}

bool TLogin::contaTentativa(Mensagens &m)
{
    // Counted for the whole run: a good login in between does not start again.
    ++m_tentativas;
    if (m_tentativas <= 4)
        return false;
    aviso(m, QStringLiteral("Você não tem permissão para usar o sistema!"));
    return true;
}

bool TLogin::acessoTotal(const Usuario &u) const
{
    return usuarioMestre(u.usuario) || u.alfa == QLatin1String(shell::MarcaAcessoTotal);
}

ResultadoLogin TLogin::valida(const EntradaLogin &e, shell::Sessao sessao)
{
    ResultadoLogin r;
    r.dataMov = e.dataMov;
    r.codEmpresa = e.codEmpresa;
    r.sessao = std::move(sessao);
    Mensagens m;
    const auto recusa = [&](CampoLogin foco) {
        r.desfecho = Desfecho::Recusado;
        r.foco = foco;
        r.recusa = recusaDe(m, true);
        return r;
    };
    // A field check's own refusal is the box.
    const auto recusaCampo = [&](const ResultadoCampo &campo) {
        r.desfecho = Desfecho::Recusado;
        r.foco = campo.foco;
        r.recusa = campo.recusa;
        return r;
    };

    if (e.usuarioHabilitado) {
        if (const ResultadoCampo u = verificaUsuario(e.usuario); !u.ok())
            return recusaCampo(u);
    }
    const std::optional<Usuario> u = leUsuario(e.usuario);
    const EstadoUsuario estado = u ? estadoDe(*u) : EstadoUsuario{};

    if (u && estado.dataHabilitada) {
        const ResultadoCampo d = verificaData(e.dataMov, sessao.AnoBase);
        if (!d.ok()) {
            r.limparData = d.recusa.limpaCampo;
            return recusaCampo(d);
        }
        r.dataMov = d.texto;
    }
    // A branch fixed by the user or the workstation is taken whatever the field holds.
    QString codigo = estado.filialHabilitada ? e.codEmpresa.trimmed() : estado.codEmpresa;
    if (estado.filialHabilitada && !m_filiais.empty()) {
        const ResultadoCampo f = verificaFilial(codigo, e.listaComFoco);
        if (!f.ok()) {
            r.limparFilial = f.recusa.limpaCampo;
            return recusaCampo(f);
        }
        codigo = f.texto;
    }
    r.codEmpresa = codigo;

    shell::PEsvaziaNiveisAcesso();
    if (recusaCredenciais(u, e, r, m)) {
        r.recusa = recusaDe(m, true);
        return r;
    }
    if (m_filiais.empty()) {
        codigo = QStringLiteral("00");
    } else if (!filial(codigo)) {
        informacao(m, QStringLiteral("Informação"), QStringLiteral("Código da filial inválido."));
        r.limparFilial = true;
        return recusa(CampoLogin::Filial);
    }
    r.codEmpresa = codigo;
    if (!estado.dataHabilitada)
        r.dataMov = m_dataServidor;

    try {
        iniciaSistema(*u, r, m);
    } catch (const ErroItemMenu &erro) {
        m.push_back({TipoMensagem::Erro, erro.texto(), QStringLiteral("Informação")});
        r.desfecho = Desfecho::Encerrar;
        r.recusa = recusaDe(m, true);
        return r;
    } catch (const std::exception &erro) {
        aviso(m, QStringLiteral("Foram indentificados problemas ao iniciar o sistema.\rProblema: ") +
                     QString::fromUtf8(erro.what()) + QStringLiteral("\r") +
                     QStringLiteral("Atualizar a base de dados pode solucionar o problema."));
        return recusa(CampoLogin::Nenhum);
    }
    r.desfecho = Desfecho::Aceito;
    r.recusa = recusaDe(m, false);
    return r;
}

void TLogin::iniciaSistema(const Usuario &u, ResultadoLogin &r, Mensagens &m)
{
    std::map<QString, QString> niveis;
    const db::Resultado acessos = m_conexao.consultar(
        QStringLiteral(
            "select OPCAOMENU, NIVELACESS from ACESSOS where USUARIO = :PUsuario and SISTEMAC = :PSistema"),
        {{"PUsuario", u.usuario}, {"PSistema", r.sessao.CodSistema}});
    for (const db::Linha &l : acessos)
        niveis.emplace(l.texto(u"OPCAOMENU").trimmed().toUpper(), l.texto(u"NIVELACESS").trimmed().left(1));
    r.acesso = FPassoAcessoLogin(
        m_arvore,
        [&](const QString &nome) {
            const auto it = niveis.find(nome.toUpper());
            return it == niveis.end() ? QString() : it->second;
        },
        acessoTotal(u));

    const FilialLogin *f = filial(r.codEmpresa);
    QString mascara;
    bool contasPorFilial = false;
    const db::Resultado paraCtb = m_conexao.consultar(QStringLiteral("select * from PARACTB"));
    const bool temMascara =
        shell::FExisteCampo(m_conexao, QStringLiteral("PARACTB"), QStringLiteral("MASCARACTB"));
    if (temMascara && !paraCtb.vazio())
        mascara = paraCtb.primeira().texto(u"MASCARACTB").left(20);
    if (!paraCtb.vazio() && temColuna(paraCtb.primeira(), "CONTASPORFILIAL") &&
        textoColuna(paraCtb.primeira(), "CONTASPORFILIAL") == QLatin1String("S")) {
        if (temMascara)
            mascara = f ? f->mascaraCtb.left(20) : QString();
        contasPorFilial = true;
    }

    shell::Sessao &g = r.sessao;
    g.UsuarioAtual = u.usuario;
    g.CodEmpresaAtual = r.codEmpresa;
    g.DataMovAtual = r.dataMov;
    g.MascaraContas = mascara;
    g.ContasPorFilialAtivo = contasPorFilial;
    g.NomeFilialAtual = f ? f->nome : QString();
    g.UFFilialAtual = f ? f->estado : QString();
    shell::PGravaNiveisAcesso(r.acesso);

    if (f && (f->cgc.isEmpty() || f->endereco.isEmpty() || f->codCidade.isEmpty())) {
        // Named by the branch form's captions, so the clerk knows what to fill there.
        QStringList faltam;
        for (const auto &[vazio, rotulo] :
             {std::pair{f->cgc.isEmpty(), "CNPJ"}, std::pair{f->endereco.isEmpty(), "Endereço"},
              std::pair{f->codCidade.isEmpty(), "Código da Cidade"}})
            if (vazio)
                faltam << QString::fromUtf8(rotulo);
        const QString ultimo = faltam.takeLast();
        const QString lista =
            faltam.isEmpty() ? ultimo : faltam.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultimo;
        informacao(m, QStringLiteral("Informação"),
                   QStringLiteral("Atualize o cadastro da filial.\rFalta informar: ") + lista +
                       QLatin1Char('.'));
        r.atualizarFilial = true;
    }
    atualizaPeriodoCaixa(g, m);
    r.tempoOciosoMs = u.tempoOcioso > 0 ? u.tempoOcioso * 60000 : 0;
}

void TLogin::atualizaPeriodoCaixa(const shell::Sessao &g, Mensagens &m)
{
    db::Resultado paraCxa;
    try {
        paraCxa = m_conexao.consultar(
            QStringLiteral("Select PerLancAut, DiasAnteriores, DiasPosteriores  From   ParaCxa"));
    } catch (const db::ErroBanco &) {
        aviso(m, QStringLiteral("Atenção!!! Executar a atualização da base de dados."));
        return;
    }
    if (paraCxa.vazio() || paraCxa.primeira().texto(u"PERLANCAUT").trimmed() != QLatin1String("S"))
        return;
    const int antes = int(paraCxa.primeira().inteiro(u"DIASANTERIORES"));
    const int depois = int(paraCxa.primeira().inteiro(u"DIASPOSTERIORES"));
    const QString empresa = g.CodEmpresaAtual;

    try {
        const db::Resultado saldo = m_conexao.consultar(
            QStringLiteral(
                "select count(*) as TOTAL from SALDOST where CODEMPRESA = :PEmpresa and SALDOINICIAL = 'S'"),
            {{"PEmpresa", empresa}});
        if (saldo.primeira().inteiro(u"TOTAL") == 0)
            aviso(m, QStringLiteral("Atenção!!! O saldo de caixa desta filial não foi encontrado. Efetuar "
                                    "seu cadastramento."));

        const QDate dataMov = shell::textoParaData(g.DataMovAtual);
        const db::Resultado atual =
            m_conexao.consultar(QStringLiteral("select DATAINI from PERICXA where CODEMPRESA = :PEmpresa"),
                                {{"PEmpresa", empresa}});
        // The period is never moved back.
        if (!atual.vazio() && !atual.primeira().nulo(u"DATAINI") &&
            dataMov < atual.primeira().data(u"DATAINI"))
            return;

        const QDate ini = dataMov.addDays(-antes);
        const QDate fim = dataMov.addDays(depois);
        const auto grava = [&](const QString &codigo) {
            const int n = m_conexao.executar(
                QStringLiteral(
                    "update PERICXA set DATAINI = :PIni, DATAFIM = :PFim where CODEMPRESA = :PEmpresa"),
                {{"PIni", ini}, {"PFim", fim}, {"PEmpresa", codigo}});
            if (n == 0)
                m_conexao.executar(QStringLiteral("insert into PERICXA (CODEMPRESA, DATAINI, DATAFIM) values "
                                                  "(:PEmpresa, :PIni, :PFim)"),
                                   {{"PEmpresa", codigo}, {"PIni", ini}, {"PFim", fim}});
        };

        db::Transacao t(m_conexao);
        grava(empresa);
        if (shell::FExisteCampo(m_conexao, QStringLiteral("PARACAD"), QStringLiteral("TIPODOCTOSF")))
            for (const FilialLogin &f : m_filiais)
                grava(f.codigo);
        t.confirmar();
    } catch (const std::exception &e) {
        aviso(m, QStringLiteral(
                     "                           Atenção!!!\r\rNão foi possível atualizar o período de "
                     "lançamento do caixa.\rFinalize e acesse novamente o sistema.\rSe esta mensagem "
                     "persistir, avise o suporte\r") +
                     QString::fromUtf8(e.what()));
    }
}

} // namespace seguranca
