#pragma once

#include "shell/cadastro/Cadastro.h"

#include <QStringList>

#include <set>

namespace teste {

// A register's screen as the mode machine sees it, without widgets: the buttons and status it is
// shown, the notices and deletion questions it is given, and a key that finds the records kept here.
struct TelaMaquina : shell::GanchosCadastro
{
    QString nivel = QStringLiteral("3"), chave;
    std::set<QString> registros; // the keys the screen finds
    shell::Botoes botoes;
    QString status;
    QStringList avisos;    // the notices' texts
    QStringList perguntas; // the deletion questions asked (each answered yes)
    int exclusoes = 0;
    void limpaCampos() override {}
    void habilitaCampos(bool) override {}
    void habilitaChave(bool) override {}
    void focaChave() override {}
    void focaCampoSeguinte() override {}
    void focaBotao(shell::Botao) override {}
    void mostraGrade(bool) override {}
    void mostraEstado(const QString &texto) override { status = texto; }
    void mostraBotoes(const shell::Botoes &b) override { botoes = b; }
    QString textoChave() override { return chave; }
    void limpaChave() override { chave.clear(); }
    QString nivelAcesso() override { return nivel; }
    void avisaRecusa(const shell::Recusa &r) override { avisos << r.texto; }
    bool perguntaExclusao(const QString &pergunta) override
    {
        perguntas << pergunta;
        return true;
    }
    bool localizaChave() override { return registros.count(chave) > 0; }
    void mostraDados() override {}
    bool validaDados() override { return true; }
    void gravaDados() override {}
    void apagaRegistro() override { ++exclusoes; }
    void aplicaAtualizacoes() override {}
    void iniciaTransacao() override {}
    void confirmaTransacao() override {}
    void desfazTransacao() override {}
    void proximoRegistro() override {}
    void registroAnterior() override {}
    void imprimeLista() override {}
};

} // namespace teste
